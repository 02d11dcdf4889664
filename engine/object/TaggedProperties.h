#pragma once
// The tagged form of a struct's or object's reflected properties, which survives properties being
// added, removed, reordered or changing type between saving and loading: each non-transient
// property is saved as its name, its kind, its value's size in bytes and its value, and a None
// name ends the list. Loading fills the properties it finds by name and kind and steps over every
// other by its size. A struct property's value nests in the same form; the elements of arrays,
// sets and maps keep their plain binary form inside their property's tag.
//
// The archive must be able to tell and seek (memory archives and package archives can); any
// other archive is put in error.
class FArchive;
class UStruct;

void SerializeTaggedProperties(FArchive& Ar, const UStruct* Struct, void* Data);
