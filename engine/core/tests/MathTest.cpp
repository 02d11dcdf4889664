/*
 * Pins down the numeric edge cases of FMath and the conventions of the vector, rotator, quaternion
 * and transform types. The scalar tests cover division by almost nothing, conversions that do not
 * fit int32, and the seeded random stream. The geometry tests then fix the order in which
 * rotations and transforms combine, using quarter turns whose results can be followed by hand.
 */
#include "core/Math.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>

TEST(MathTest, FmodIsZeroForNearZeroDivisorsAndKeepsTheDividendsSign)
{
    struct FCase
    {
        double X;
        double Y;
        double Expected;
    };
    // A divisor of size 1e-8 counts as zero and gives 0, while 2e-8 is still used for a true
    // remainder. That case takes its expected value from std::fmod because 2e-8 has no exact
    // binary form.
    const FCase Cases[] = {
        {5.5, 2.0, 1.5},
        {-5.5, 2.0, -1.5},
        {5.5, -2.0, 1.5},
        {1.0, 0.0, 0.0},
        {1.0, 1e-8, 0.0},
        {1.0, -1e-8, 0.0},
        {3.0, 2e-8, std::fmod(3.0, 2e-8)},
    };
    for (const FCase& Case : Cases)
        EXPECT_DOUBLE_EQ(FMath::Fmod(Case.X, Case.Y), Case.Expected) << Case.X << " mod " << Case.Y;
    EXPECT_EQ(FMath::Fmod(1.f, 1e-8f), 0.f);
    EXPECT_FLOAT_EQ(FMath::Fmod(-5.5f, 2.f), -1.5f);
}

TEST(MathTest, IntegerConversions)
{
    struct FCase
    {
        double Value;
        int32 Trunc;
        int32 Floor;
        int32 Ceil;
        int32 Round;
    };
    // Results that do not fit int32, and NaN, come back as the smallest int32. Thus 2147483647.5
    // truncates normally, but its ceiling of 2147483648 does not fit.
    constexpr int32 Indefinite = std::numeric_limits<int32>::min();
    const FCase Cases[] = {
        {1.0, 1, 1, 1, 1},
        {1.0001, 1, 1, 2, 1},
        {2.5, 2, 2, 3, 3},
        {-2.5, -2, -3, -2, -2},
        {-0.2, 0, -1, 0, 0},
        {2147483647.5, 2147483647, 2147483647, Indefinite, Indefinite},
        {-2147483648.5, -2147483648, Indefinite, -2147483648, -2147483648},
        {3e9, Indefinite, Indefinite, Indefinite, Indefinite},
        {std::nan(""), Indefinite, Indefinite, Indefinite, Indefinite},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FMath::TruncToInt(Case.Value), Case.Trunc) << Case.Value;
        EXPECT_EQ(FMath::FloorToInt(Case.Value), Case.Floor) << Case.Value;
        EXPECT_EQ(FMath::CeilToInt(Case.Value), Case.Ceil) << Case.Value;
        EXPECT_EQ(FMath::RoundToInt(Case.Value), Case.Round) << Case.Value;
    }
    EXPECT_EQ(FMath::CeilToInt(12.f * 0.25f), 3);
}

TEST(MathTest, RandomNumbersFollowTheGlobalStream)
{
    FMath::SRand(7);
    const float First = FMath::FRand();
    FMath::SRand(7);
    // Reseeding replays the same draw, so RandHelper(10) must be that number scaled and truncated.
    // FRand may return 1 itself, which would scale to 10, hence the cap at 9.
    EXPECT_EQ(FMath::RandHelper(10), FMath::Min(int32(First * 10), 9));

    std::set<int32> Seen;
    for (int32 I = 0; I < 2000; ++I)
    {
        const float F = FMath::FRand();
        ASSERT_GE(F, 0.f);
        ASSERT_LE(F, 1.f);
        Seen.insert(FMath::RandRange(3, 5));
    }
    EXPECT_EQ(Seen, (std::set<int32>{3, 4, 5}));
    // A reversed range returns its first argument.
    EXPECT_EQ(FMath::RandRange(5, 3), 5);
    EXPECT_EQ(FMath::RandHelper(0), 0);
    const int32 Wide = FMath::RandRange(INT32_MIN, INT32_MAX);  // the range's size does not fit int32
    EXPECT_GE(Wide, INT32_MIN);
}

TEST(MathTest, NormalisingAVectorBelowToleranceGivesZero)
{
    EXPECT_TRUE(FVector2D(3, 4).GetSafeNormal().Equals(FVector2D(0.6, 0.8)));
    FVector2D Tiny(1e-5, 0);
    // The length of 1e-5 is under the tolerance, so Normalize reports failure and also clears the
    // vector.
    EXPECT_FALSE(Tiny.Normalize());
    EXPECT_EQ(Tiny, FVector2D::ZeroVector);
    EXPECT_DOUBLE_EQ(FVector(2, 3, 6).Size(), 7.0);
}

TEST(MathTest, RotatorTurnsAxesAsTheEngineDoes)
{
    struct FCase
    {
        FRotator Rotation;
        FVector In;
        FVector Out;
    };
    // The arguments are pitch, yaw, roll. In the fourth case pitch leaves Y alone and yaw turns it
    // to -X; yaw first would have ended at -Z.
    const FCase Cases[] = {
        {FRotator(0, 90, 0), FVector(1, 0, 0), FVector(0, 1, 0)},
        {FRotator(90, 0, 0), FVector(1, 0, 0), FVector(0, 0, 1)},
        {FRotator(0, 0, 90), FVector(0, 1, 0), FVector(0, 0, -1)},
        {FRotator(90, 90, 0), FVector(0, 1, 0), FVector(-1, 0, 0)},  // pitch before yaw
        {FRotator(0, 90, 90), FVector(0, 0, 1), FVector(-1, 0, 0)},  // roll before yaw
    };
    for (const FCase& Case : Cases)
    {
        const FVector Out = Case.Rotation.Quaternion().RotateVector(Case.In);
        EXPECT_TRUE(Out.Equals(Case.Out)) << Out.X << ", " << Out.Y << ", " << Out.Z;
    }
}

TEST(MathTest, QuaternionProductRotatesByTheRightOperandFirst)
{
    const FQuat Yaw = FRotator(0, 90, 0).Quaternion();
    const FQuat Pitch = FRotator(90, 0, 0).Quaternion();
    // Pitch lifts X to Z, which yaw leaves in place. Swapped, yaw turns X to Y, which pitch leaves
    // in place.
    EXPECT_TRUE((Yaw * Pitch).RotateVector(FVector(1, 0, 0)).Equals(FVector(0, 0, 1)));
    EXPECT_TRUE((Pitch * Yaw).RotateVector(FVector(1, 0, 0)).Equals(FVector(0, 1, 0)));
    EXPECT_TRUE((FQuat::Identity * Yaw).Equals(Yaw));
}

TEST(MathTest, TransformScalesRotatesThenTranslates)
{
    const FTransform Socket(FRotator(0, 90, 0), FVector(10, 0, 0), FVector(2, 2, 2));
    // Scaling gives (2, 0, 0), the yaw turns that to (0, 2, 0), and the translation brings it to
    // (10, 2, 0).
    EXPECT_TRUE(Socket.TransformPosition(FVector(1, 0, 0)).Equals(FVector(10, 2, 0)));
    EXPECT_TRUE(FTransform::Identity.TransformPosition(FVector(1, 2, 3)).Equals(FVector(1, 2, 3)));

    const FTransform Relative(FQuat::Identity, FVector(1, 0, 0));
    // Transforms combine left to right, the reverse of quaternions: Relative applies first. The
    // point goes to (1, 1, 0) and then through Socket to (8, 2, 0).
    const FTransform World = Relative * Socket;
    const FVector Point(0, 1, 0);
    EXPECT_TRUE(World.TransformPosition(Point).Equals(Socket.TransformPosition(Relative.TransformPosition(Point))));
    EXPECT_TRUE(World.GetLocation().Equals(FVector(10, 2, 0)));
}
