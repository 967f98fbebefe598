/*
 * Builds an elliptic-curve key and an X.509 certificate signed with that same key, and keeps both
 * as PEM text. The constructor fills in the certificate's fields first and signs last, because the
 * signature covers the fields as they stand at that moment. Failed steps go through require, which
 * throws while the unique_ptr owners free what was built so far.
 */
#include "testing/http/SelfSignedCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace testkit {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

void require(bool ok, const char* what)
{
    if (!ok) {
        throw std::runtime_error(std::string("self-signed certificate: ") + what);
    }
}

void addSubjectAltName(X509* certificate, const std::string& ipAddress)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const std::string value = "IP:" + ipAddress;
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, value.c_str());
    require(extension != nullptr, "subject alternative name");
    // X509_add_ext stores a copy, so the extension is freed on both outcomes, before require can
    // throw.
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    require(added, "adding the subject alternative name");
}

template <class Write> std::string pem(Write write)
{
    Bio bio(BIO_new(BIO_s_mem()), &BIO_free);
    require(bio && write(bio.get()) == 1, "PEM output");
    char* data = nullptr;
    // The pointer leads into the BIO's own buffer, so the text is copied out before the BIO is
    // freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

} // namespace

SelfSignedCertificate::SelfSignedCertificate(const std::string& ipAddress)
{
    Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    require(key != nullptr, "key");
    Certificate certificate(X509_new(), &X509_free);
    require(certificate != nullptr, "certificate");
    X509* x509 = certificate.get();
    // The field counts from zero: 2 means version 3, which extensions need.
    require(X509_set_version(x509, 2) == 1, "version");
    require(ASN1_INTEGER_set(X509_get_serialNumber(x509), 1) == 1, "serial number");
    require(X509_gmtime_adj(X509_getm_notBefore(x509), -3600) != nullptr, "start of validity");
    require(X509_gmtime_adj(X509_getm_notAfter(x509), 24 * 3600) != nullptr, "end of validity");
    require(X509_set_pubkey(x509, key.get()) == 1, "public key");
    X509_NAME* name = X509_get_subject_name(x509);
    require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>(ipAddress.c_str()), -1, -1,
                                       0) == 1,
            "subject");
    require(X509_set_issuer_name(x509, name) == 1, "issuer");
    addSubjectAltName(x509, ipAddress);
    require(X509_sign(x509, key.get(), EVP_sha256()) > 0, "signature");

    m_certificatePem = pem([x509](BIO* bio) { return PEM_write_bio_X509(bio, x509); });
    m_privateKeyPem = pem([&key](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

} // namespace testkit
