#pragma once
// FMath and the value types: 2D and 3D vectors, rotators, quaternions, transforms and colours.
#include "core/CoreTypes.h"

inline constexpr double PI = 3.1415926535897932;
inline constexpr double SMALL_NUMBER = 1.e-8;
inline constexpr double KINDA_SMALL_NUMBER = 1.e-4;

struct FMath
{
    template <typename T>
    static constexpr T Min(T A, T B) { return A < B ? A : B; }
    template <typename T>
    static constexpr T Max(T A, T B) { return A < B ? B : A; }
    template <typename T>
    static constexpr T Abs(T A) { return A < T(0) ? -A : A; }
    template <typename T>
    static constexpr T Clamp(T X, T Lo, T Hi) { return X < Lo ? Lo : (X < Hi ? X : Hi); }

    static bool IsNearlyZero(double Value, double Tolerance = SMALL_NUMBER) { return Abs(Value) <= Tolerance; }
    static bool IsNearlyEqual(double A, double B, double Tolerance = SMALL_NUMBER) { return Abs(A - B) <= Tolerance; }

    // Floating remainder with the sign of X; 0 when |Y| <= 1e-8, where a true remainder would be
    // meaningless (an animation of no length wraps to its start).
    static float Fmod(float X, float Y);
    static double Fmod(double X, double Y);

    // Conversions to int32. NaN or a result outside int32 gives INT32_MIN, as the processor's
    // own conversion does, so an out-of-range value is never undefined behaviour.
    static int32 TruncToInt(double Value);
    static int32 FloorToInt(double Value);
    static int32 CeilToInt(double Value);
    static int32 RoundToInt(double Value);  // halves round up: floor(Value + 0.5)

    // The engine's global random stream: the C library's rand(), unseeded unless SRand is called.
    static float FRand();  // (rand() & 0x7FFF) / 32767, in [0, 1]
    static int32 RandHelper(int32 A);  // uniform in [0, A - 1]; 0 when A <= 0
    static int32 RandRange(int32 Min, int32 Max);  // uniform in [Min, Max]; Min when Max < Min
    static void SRand(int32 Seed);
};

struct FVector2D
{
    double X = 0.0;
    double Y = 0.0;

    constexpr FVector2D() = default;
    constexpr FVector2D(double InX, double InY) : X(InX), Y(InY) {}

    static const FVector2D ZeroVector;

    constexpr FVector2D operator+(const FVector2D& V) const { return {X + V.X, Y + V.Y}; }
    constexpr FVector2D operator-(const FVector2D& V) const { return {X - V.X, Y - V.Y}; }
    constexpr FVector2D operator-() const { return {-X, -Y}; }
    constexpr FVector2D operator*(double S) const { return {X * S, Y * S}; }
    constexpr FVector2D operator/(double S) const { return {X / S, Y / S}; }
    constexpr bool operator==(const FVector2D& V) const = default;

    static constexpr double DotProduct(const FVector2D& A, const FVector2D& B) { return A.X * B.X + A.Y * B.Y; }
    constexpr double Dot(const FVector2D& V) const { return DotProduct(*this, V); }
    constexpr double SizeSquared() const { return X * X + Y * Y; }
    double Size() const;
    // Unit length when SizeSquared() > Tolerance, otherwise the zero vector (and false).
    bool Normalize(double Tolerance = SMALL_NUMBER);
    FVector2D GetSafeNormal(double Tolerance = SMALL_NUMBER) const;
    bool Equals(const FVector2D& V, double Tolerance = KINDA_SMALL_NUMBER) const;
};

struct FVector
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    constexpr FVector() = default;
    constexpr FVector(double InX, double InY, double InZ) : X(InX), Y(InY), Z(InZ) {}

    static const FVector ZeroVector;
    static const FVector OneVector;

    constexpr FVector operator+(const FVector& V) const { return {X + V.X, Y + V.Y, Z + V.Z}; }
    constexpr FVector operator-(const FVector& V) const { return {X - V.X, Y - V.Y, Z - V.Z}; }
    constexpr FVector operator-() const { return {-X, -Y, -Z}; }
    constexpr FVector operator*(double S) const { return {X * S, Y * S, Z * S}; }
    constexpr FVector operator*(const FVector& V) const { return {X * V.X, Y * V.Y, Z * V.Z}; }  // per component
    constexpr FVector operator/(double S) const { return {X / S, Y / S, Z / S}; }
    FVector& operator+=(const FVector& V) { return *this = *this + V; }
    FVector& operator-=(const FVector& V) { return *this = *this - V; }
    constexpr bool operator==(const FVector& V) const = default;

    static constexpr double DotProduct(const FVector& A, const FVector& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; }
    static constexpr FVector CrossProduct(const FVector& A, const FVector& B)
    {
        return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
    }
    constexpr double Dot(const FVector& V) const { return DotProduct(*this, V); }
    constexpr double SizeSquared() const { return X * X + Y * Y + Z * Z; }
    double Size() const;
    bool Normalize(double Tolerance = SMALL_NUMBER);
    FVector GetSafeNormal(double Tolerance = SMALL_NUMBER) const;
    bool Equals(const FVector& V, double Tolerance = KINDA_SMALL_NUMBER) const;
};

inline constexpr FVector2D FVector2D::ZeroVector{0.0, 0.0};
inline constexpr FVector FVector::ZeroVector{0.0, 0.0, 0.0};
inline constexpr FVector FVector::OneVector{1.0, 1.0, 1.0};

// A unit quaternion. A * B rotates by B first, then by A.
struct FQuat
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    double W = 1.0;

    constexpr FQuat() = default;
    constexpr FQuat(double InX, double InY, double InZ, double InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
    // Right-handed rotation by AngleRad about the unit vector Axis.
    FQuat(const FVector& Axis, double AngleRad);

    static const FQuat Identity;

    constexpr FQuat operator*(const FQuat& Q) const
    {
        return {W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y, W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
            W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W, W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z};
    }
    FVector RotateVector(const FVector& V) const;
    // The same rotation whether written as Q or -Q.
    bool Equals(const FQuat& Q, double Tolerance = KINDA_SMALL_NUMBER) const;
};

inline constexpr FQuat FQuat::Identity{0.0, 0.0, 0.0, 1.0};

// Degrees. Yaw turns about Z (+X towards +Y), pitch about Y (+X towards +Z), roll about X;
// applied roll, then pitch, then yaw, with the engine's signs so authored offsets turn the same way.
struct FRotator
{
    double Pitch = 0.0;
    double Yaw = 0.0;
    double Roll = 0.0;

    constexpr FRotator() = default;
    constexpr FRotator(double InPitch, double InYaw, double InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}

    static const FRotator ZeroRotator;

    constexpr bool operator==(const FRotator& R) const = default;
    FQuat Quaternion() const;
};

inline constexpr FRotator FRotator::ZeroRotator{0.0, 0.0, 0.0};

// Scale, then rotate, then translate. A * B applies A first, then B (a child's relative
// transform times its parent's world transform gives the child's world transform).
class FTransform
{
public:
    constexpr FTransform() = default;
    constexpr FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
        : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
    {
    }
    FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
        : FTransform(InRotation.Quaternion(), InTranslation, InScale3D)
    {
    }
    constexpr explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}

    static const FTransform Identity;

    FVector TransformPosition(const FVector& V) const;
    FTransform operator*(const FTransform& Other) const;
    bool Equals(const FTransform& Other, double Tolerance = KINDA_SMALL_NUMBER) const;

    const FQuat& GetRotation() const { return Rotation; }
    const FVector& GetLocation() const { return Translation; }
    const FVector& GetTranslation() const { return Translation; }
    const FVector& GetScale3D() const { return Scale3D; }
    void SetRotation(const FQuat& Q) { Rotation = Q; }
    void SetLocation(const FVector& V) { Translation = V; }
    void SetScale3D(const FVector& V) { Scale3D = V; }

    // Public so reflection can reach them; prefer the accessors.
    FQuat Rotation;
    FVector Translation;
    FVector Scale3D = FVector::OneVector;
};

inline constexpr FTransform FTransform::Identity{};

struct FLinearColor
{
    float R = 0.f;
    float G = 0.f;
    float B = 0.f;
    float A = 1.f;

    constexpr FLinearColor() = default;
    constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.f) : R(InR), G(InG), B(InB), A(InA) {}
    constexpr bool operator==(const FLinearColor& C) const = default;

    static const FLinearColor White;
    static const FLinearColor Black;
    static const FLinearColor Transparent;
    static const FLinearColor Red;
    static const FLinearColor Green;
    static const FLinearColor Blue;
};

inline constexpr FLinearColor FLinearColor::White{1.f, 1.f, 1.f, 1.f};
inline constexpr FLinearColor FLinearColor::Black{0.f, 0.f, 0.f, 1.f};
inline constexpr FLinearColor FLinearColor::Transparent{0.f, 0.f, 0.f, 0.f};
inline constexpr FLinearColor FLinearColor::Red{1.f, 0.f, 0.f, 1.f};
inline constexpr FLinearColor FLinearColor::Green{0.f, 1.f, 0.f, 1.f};
inline constexpr FLinearColor FLinearColor::Blue{0.f, 0.f, 1.f, 1.f};

// 8-bit colour laid out B, G, R, A in memory, the byte order of the engine's 8-bit textures.
struct FColor
{
    uint8 B = 0;
    uint8 G = 0;
    uint8 R = 0;
    uint8 A = 255;

    constexpr FColor() = default;
    constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
    constexpr bool operator==(const FColor& C) const = default;

    static const FColor White;
    static const FColor Black;
    static const FColor Transparent;
};

inline constexpr FColor FColor::White{255, 255, 255, 255};
inline constexpr FColor FColor::Black{0, 0, 0, 255};
inline constexpr FColor FColor::Transparent{0, 0, 0, 0};

static_assert(sizeof(FColor) == 4);
