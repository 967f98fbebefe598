/*
 * Holds the option names shared by the table that registers them with the parser and the code that
 * asks for a value by name. They carry no leading dashes, because the parser strips those before
 * it compares: "--width=800" is looked up as "width".
 */
#pragma once

namespace jqv::CommandLineOption {

inline constexpr const char* PositionX = "positionx";
inline constexpr const char* PositionY = "positiony";
inline constexpr const char* Width = "width";
inline constexpr const char* Height = "height";
inline constexpr const char* Console = "console";
inline constexpr const char* SkipTitle = "skip_title";
inline constexpr const char* AccountName = "account_name";
inline constexpr const char* SkipWorldSelect = "skip_world_select";
inline constexpr const char* NoWebView = "no_webview";
inline constexpr const char* Mute = "mute";
inline constexpr const char* LoginLite = "login_lite";
inline constexpr const char* ServiceVersion = "service_version";
inline constexpr const char* FirstScene = "first_scene";
inline constexpr const char* PrintWebApiLog = "webapi_log";
inline constexpr const char* FilterLogLevel = "filter_log_level";

} // namespace jqv::CommandLineOption
