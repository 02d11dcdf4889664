/*
 * Computes MD5 digests through OpenSSL's EVP interface, as raw bytes or as lower-case hex text.
 */
#include "core/Md5.h"
#include "core/StringUtil.h"
#include <memory>
#include <openssl/evp.h>

FMD5::FDigest FMD5::HashBytes(const void* Data, size_t Size)
{
    FDigest Digest{};
    // The deleter frees the context however the function ends; a failed allocation leaves it null,
    // which the chain below tests first.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> Context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned int Length = 0;
    // Only an exhausted process fails these; its digest stays all zeros rather than half-written.
    const bool bHashed = Context && EVP_DigestInit_ex(Context.get(), EVP_md5(), nullptr) == 1 &&
                         EVP_DigestUpdate(Context.get(), Data, Size) == 1 &&
                         EVP_DigestFinal_ex(Context.get(), Digest.data(), &Length) == 1 && Length == Digest.size();
    return bHashed ? Digest : FDigest{};
}

FString FMD5::HashBytesToHex(const void* Data, size_t Size)
{
    const FDigest Digest = HashBytes(Data, Size);
    // The 16 digest bytes become 32 characters.
    return FStringUtil::BytesToHex(Digest.data(), Digest.size(), FStringUtil::EHexCase::Lower);
}
