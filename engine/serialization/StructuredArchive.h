#pragma once
// The structured entry point of serialization. Every archive here is binary, so a record is a
// view of the archive it wraps; code that serializes through a record reaches that archive
// (to declare custom versions, or to move values) through GetUnderlyingArchive.
class FArchive;

class FStructuredArchiveRecord
{
public:
    explicit FStructuredArchiveRecord(FArchive& InAr) : Ar(InAr) {}
    FArchive& GetUnderlyingArchive() const { return Ar; }

private:
    FArchive& Ar;
};
