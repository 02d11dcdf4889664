/*
 * Compares MD5 digests, as hex text and as raw bytes, with known values.
 */
#include "core/Md5.h"
#include <gtest/gtest.h>
#include <string>

TEST(MD5, DigestsMatchTheReferenceVectors)
{
    struct FCase
    {
        std::string Input;
        const char* Hex;
    };
    // The last input is built with an explicit length because its first byte is zero, and a plain
    // C string would end there.
    const FCase Cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {std::string("\0\xff", 2), "d07d34efac6328007ad67c7e0a985e00"},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(FMD5::HashBytesToHex(Case.Input.data(), Case.Input.size()), Case.Hex) << Case.Input;
}

TEST(MD5, TheDigestIsSixteenBytesInOrder)
{
    const FMD5::FDigest Digest = FMD5::HashBytes("abc", 3);
    EXPECT_EQ(Digest.front(), 0x90);
    EXPECT_EQ(Digest.back(), 0x72);
}
