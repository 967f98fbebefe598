#pragma once

#include <string>

namespace testkit {

// A fresh key and a certificate signed by itself for one IP address, in PEM form.
class SelfSignedCertificate {
public:
    // Throws std::runtime_error when OpenSSL cannot make them.
    explicit SelfSignedCertificate(const std::string& ipAddress);

    const std::string& certificatePem() const { return m_certificatePem; }
    const std::string& privateKeyPem() const { return m_privateKeyPem; }

private:
    std::string m_certificatePem;
    std::string m_privateKeyPem;
};

} // namespace testkit
