function createRootWindow()
    return Vec2(1, 2)
end
