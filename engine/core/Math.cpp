/*
 * Implements the parts of the maths types that lean on the C library: remainders, rounding to
 * int32, random draws, vector lengths and rotations. The rounding functions share one range check,
 * the bounded random helpers share one draw built on FRand, and both vector types share one
 * normalising template. Rotators become quaternions, and transforms combine through quaternion
 * products and TransformPosition.
 */
#include "core/Math.h"
#include <cmath>
#include <cstdlib>
#include <limits>

namespace
{
constexpr int32 IndefiniteInt = std::numeric_limits<int32>::min();

int32 ToInt32(double Whole)
{
    // Written as a negated range test so that NaN, which fails both comparisons, also takes this
    // branch; casting it would be undefined behaviour. 2147483648.0 is one too large and gives
    // INT32_MIN.
    if (!(Whole >= -2147483648.0 && Whole <= 2147483647.0))
        return IndefiniteInt;
    return static_cast<int32>(Whole);
}

// Uniform in [0, Count - 1], computed in single precision as the engine's random helpers are.
int64 RandBelow(int64 Count)
{
    if (Count <= 0)
        return 0;
    const int64 Drawn = static_cast<int64>(std::trunc(FMath::FRand() * static_cast<float>(Count)));
    // FRand can return exactly 1, so a Count of 6 can draw 6; the clamp brings it back to 5.
    return FMath::Min(Drawn, Count - 1);
}

template <typename TVector>
TVector SafeNormal(const TVector& V, double Tolerance)
{
    // Tolerance is compared with the squared length, so the default of 1e-8 rejects vectors up to
    // about 1e-4 long.
    const double SquareSum = V.SizeSquared();
    return SquareSum > Tolerance ? V / std::sqrt(SquareSum) : TVector::ZeroVector;
}

double DegreesToRadians(double Degrees)
{
    return Degrees * (PI / 180.0);
}
}

float FMath::Fmod(float X, float Y)
{
    return Abs(Y) <= SMALL_NUMBER ? 0.f : std::fmod(X, Y);
}

double FMath::Fmod(double X, double Y)
{
    return Abs(Y) <= SMALL_NUMBER ? 0.0 : std::fmod(X, Y);
}

int32 FMath::TruncToInt(double Value)
{
    return ToInt32(std::trunc(Value));
}

int32 FMath::FloorToInt(double Value)
{
    return ToInt32(std::floor(Value));
}

int32 FMath::CeilToInt(double Value)
{
    return ToInt32(std::ceil(Value));
}

int32 FMath::RoundToInt(double Value)
{
    // 2.5 becomes 3 and -2.5 becomes -2.
    return ToInt32(std::floor(Value + 0.5));
}

float FMath::FRand()
{
    return static_cast<float>(std::rand() & 0x7FFF) / 32767.0f;
}

int32 FMath::RandHelper(int32 A)
{
    return static_cast<int32>(RandBelow(A));
}

int32 FMath::RandRange(int32 Min, int32 Max)
{
    // Widened to 64 bits because the full int32 range holds 2^32 values. With Min 5 and Max 3 the
    // count is -1, RandBelow gives 0 and the result is 5.
    return static_cast<int32>(Min + RandBelow(static_cast<int64>(Max) - Min + 1));
}

void FMath::SRand(int32 Seed)
{
    std::srand(static_cast<unsigned>(Seed));
}

double FVector2D::Size() const
{
    return std::sqrt(SizeSquared());
}

bool FVector2D::Normalize(double Tolerance)
{
    *this = GetSafeNormal(Tolerance);
    return *this != ZeroVector;
}

FVector2D FVector2D::GetSafeNormal(double Tolerance) const
{
    return SafeNormal(*this, Tolerance);
}

bool FVector2D::Equals(const FVector2D& V, double Tolerance) const
{
    return FMath::IsNearlyEqual(X, V.X, Tolerance) && FMath::IsNearlyEqual(Y, V.Y, Tolerance);
}

double FVector::Size() const
{
    return std::sqrt(SizeSquared());
}

bool FVector::Normalize(double Tolerance)
{
    *this = GetSafeNormal(Tolerance);
    return *this != ZeroVector;
}

FVector FVector::GetSafeNormal(double Tolerance) const
{
    return SafeNormal(*this, Tolerance);
}

bool FVector::Equals(const FVector& V, double Tolerance) const
{
    return FMath::IsNearlyEqual(X, V.X, Tolerance) && FMath::IsNearlyEqual(Y, V.Y, Tolerance)
        && FMath::IsNearlyEqual(Z, V.Z, Tolerance);
}

FQuat::FQuat(const FVector& Axis, double AngleRad)
{
    const double S = std::sin(AngleRad * 0.5);
    X = Axis.X * S;
    Y = Axis.Y * S;
    Z = Axis.Z * S;
    W = std::cos(AngleRad * 0.5);
}

FVector FQuat::RotateVector(const FVector& V) const
{
    const FVector Q(X, Y, Z);
    // Holds only for a unit quaternion. A quarter turn about Z has Q = (0, 0, 0.707) and W =
    // 0.707; V = (1, 0, 0) gives T = (0, 1.414, 0), and the sum below is (1, 0, 0) + (0, 1, 0) +
    // (-1, 0, 0) = (0, 1, 0).
    const FVector T = FVector::CrossProduct(Q, V) * 2.0;
    return V + T * W + FVector::CrossProduct(Q, T);
}

bool FQuat::Equals(const FQuat& Q, double Tolerance) const
{
    const auto Near = [Tolerance](double A, double B) { return FMath::IsNearlyEqual(A, B, Tolerance); };
    return (Near(X, Q.X) && Near(Y, Q.Y) && Near(Z, Q.Z) && Near(W, Q.W))
        || (Near(X, -Q.X) && Near(Y, -Q.Y) && Near(Z, -Q.Z) && Near(W, -Q.W));
}

FQuat FRotator::Quaternion() const
{
    // Pitch and roll turn the other way from a right-handed turn about their axes.
    const FQuat YawTurn(FVector(0, 0, 1), DegreesToRadians(Yaw));
    const FQuat PitchTurn(FVector(0, 1, 0), -DegreesToRadians(Pitch));
    const FQuat RollTurn(FVector(1, 0, 0), -DegreesToRadians(Roll));
    return YawTurn * PitchTurn * RollTurn;
}

FVector FTransform::TransformPosition(const FVector& V) const
{
    return Rotation.RotateVector(Scale3D * V) + Translation;
}

FTransform FTransform::operator*(const FTransform& Other) const
{
    // Other's rotation stands on the left because the right-hand factor turns first. The
    // translation passes through the whole of Other: with no rotation, a scale of 2 and an offset
    // of (10, 0, 0), (1, 0, 0) becomes (12, 0, 0).
    return FTransform(Other.Rotation * Rotation, Other.TransformPosition(Translation), Scale3D * Other.Scale3D);
}

bool FTransform::Equals(const FTransform& Other, double Tolerance) const
{
    return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance)
        && Scale3D.Equals(Other.Scale3D, Tolerance);
}
