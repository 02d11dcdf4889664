#pragma once
// A vector whose first N elements live inside it. A list that nearly always holds one or two
// elements (an animation's evaluated entries, its queued notifies) then costs no heap block of
// its own and sits in the cache lines of the object that owns it; past N it moves to the heap
// like any vector. Iterators are pointers, invalidated as a vector's are.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

template <typename T, size_t N>
class TInlineVector
{
    static_assert(N > 0, "an inline vector holds at least one element inside");

public:
    using value_type = T;
    using size_type = size_t;
    using iterator = T*;
    using const_iterator = const T*;

    TInlineVector() = default;
    TInlineVector(std::initializer_list<T> Values) { Append(Values.begin(), Values.end()); }
    TInlineVector(const TInlineVector& Other) { Append(Other.begin(), Other.end()); }
    TInlineVector(TInlineVector&& Other) noexcept(std::is_nothrow_move_constructible_v<T>) { TakeFrom(Other); }
    ~TInlineVector()
    {
        clear();
        ReleaseHeap();
    }

    TInlineVector& operator=(const TInlineVector& Other)
    {
        if (this != &Other)
        {
            clear();
            Append(Other.begin(), Other.end());
        }
        return *this;
    }
    TInlineVector& operator=(TInlineVector&& Other) noexcept(std::is_nothrow_move_constructible_v<T>)
    {
        if (this != &Other)
        {
            clear();
            ReleaseHeap();
            TakeFrom(Other);
        }
        return *this;
    }

    size_t size() const { return Count; }
    bool empty() const { return Count == 0; }
    size_t capacity() const { return Capacity; }
    // Whether the elements are inside the vector rather than on the heap.
    bool IsInline() const { return Items == InlineItems(); }

    T* data() { return Items; }
    const T* data() const { return Items; }
    T* begin() { return Items; }
    T* end() { return Items + Count; }
    const T* begin() const { return Items; }
    const T* end() const { return Items + Count; }
    T& operator[](size_t Index) { return Items[Index]; }
    const T& operator[](size_t Index) const { return Items[Index]; }
    T& front() { return Items[0]; }
    const T& front() const { return Items[0]; }
    T& back() { return Items[Count - 1]; }
    const T& back() const { return Items[Count - 1]; }

    // Keeps the storage, as a vector does.
    void clear()
    {
        std::destroy(begin(), end());
        Count = 0;
    }
    void reserve(size_t Wanted)
    {
        if (Wanted > Capacity)
            MoveTo(Wanted);
    }
    // Gives heap storage back when the elements fit inside.
    void shrink_to_fit()
    {
        if (!IsInline() && Count <= N)
            MoveTo(N);
    }

    template <typename... A>
    T& emplace_back(A&&... Args)
    {
        if (Count == Capacity)
        {
            // The value may be one of the elements that growing moves away.
            T Value(std::forward<A>(Args)...);
            MoveTo(size_t(Capacity) * 2);
            return Place(std::move(Value));
        }
        return Place(std::forward<A>(Args)...);
    }
    void push_back(const T& Value) { emplace_back(Value); }
    void push_back(T&& Value) { emplace_back(std::move(Value)); }
    void pop_back() { std::destroy_at(Items + --Count); }

    void resize(size_t NewCount)
    {
        if (NewCount < Count)
        {
            std::destroy(begin() + NewCount, end());
            Count = static_cast<uint32_t>(NewCount);
            return;
        }
        reserve(NewCount);
        while (Count < NewCount)
            Place();
    }

    T* erase(const T* First, const T* Last)
    {
        T* From = begin() + (First - begin());
        T* NewEnd = std::move(begin() + (Last - begin()), end(), From);
        std::destroy(NewEnd, end());
        Count = static_cast<uint32_t>(NewEnd - begin());
        return From;
    }
    T* erase(const T* Position) { return erase(Position, Position + 1); }

    bool operator==(const TInlineVector& Other) const { return std::equal(begin(), end(), Other.begin(), Other.end()); }

private:
    T* Items = InlineItems();
    uint32_t Count = 0;
    uint32_t Capacity = N;
    alignas(T) unsigned char InlineStorage[N * sizeof(T)];

    T* InlineItems() { return std::launder(reinterpret_cast<T*>(InlineStorage)); }
    const T* InlineItems() const { return std::launder(reinterpret_cast<const T*>(InlineStorage)); }

    template <typename TIterator>
    void Append(TIterator First, TIterator Last)
    {
        reserve(Count + size_t(std::distance(First, Last)));
        for (; First != Last; ++First)
            Place(*First);
    }

    // Constructs the element after the last, within capacity.
    template <typename... A>
    T& Place(A&&... Args)
    {
        T* Slot = new (Items + Count) T(std::forward<A>(Args)...);
        ++Count;
        return *Slot;
    }

    // Moves the elements into storage for NewCapacity of them: inside when that is N.
    void MoveTo(size_t NewCapacity)
    {
        T* NewItems = NewCapacity <= N ? InlineItems() : static_cast<T*>(::operator new(NewCapacity * sizeof(T), std::align_val_t(alignof(T))));
        std::uninitialized_move(begin(), end(), NewItems);
        std::destroy(begin(), end());
        ReleaseHeap();
        Items = NewItems;
        Capacity = static_cast<uint32_t>(std::max(NewCapacity, N));
    }

    void ReleaseHeap()
    {
        if (!IsInline())
            ::operator delete(Items, std::align_val_t(alignof(T)));
        Items = InlineItems();
        Capacity = N;
    }

    // Other is left empty and inline.
    void TakeFrom(TInlineVector& Other)
    {
        if (!Other.IsInline())
        {
            Items = std::exchange(Other.Items, Other.InlineItems());
            Capacity = std::exchange(Other.Capacity, static_cast<uint32_t>(N));
            Count = std::exchange(Other.Count, 0u);
            return;
        }
        std::uninitialized_move(Other.begin(), Other.end(), Items);
        Count = Other.Count;
        Other.clear();
    }
};
