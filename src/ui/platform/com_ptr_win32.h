// Owners of COM objects and of shell memory, so that every interface pointer
// is released and every item list freed on every path out of a function.
#pragma once

#include <objbase.h>
#include <shlobj.h>

#include <utility>

namespace kalko {

// Holds one reference to an interface and releases it. Not copyable: a copy
// would release the same reference twice.
template <class Interface>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ComPtr& operator=(ComPtr&& other) noexcept {
        if (this != &other) {
            reset();
            pointer_ = std::exchange(other.pointer_, nullptr);
        }
        return *this;
    }
    ~ComPtr() { reset(); }

    Interface* get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

    // The slot for a call that hands out a new reference; whatever was held
    // before is released first.
    Interface** out() {
        reset();
        return &pointer_;
    }
    void** outVoid() { return reinterpret_cast<void**>(out()); }

    void reset() {
        if (pointer_) std::exchange(pointer_, nullptr)->Release();
    }

    // Another interface of the same object, or none.
    template <class Other>
    ComPtr<Other> query(REFIID id) const {
        ComPtr<Other> other;
        if (pointer_) pointer_->QueryInterface(id, other.outVoid());
        return other;
    }

private:
    Interface* pointer_ = nullptr;  // owned: one reference
};

// An item list that the shell allocated; freed with the shell's allocator.
class ShellItemList {
public:
    ShellItemList() = default;
    ShellItemList(const ShellItemList&) = delete;
    ShellItemList& operator=(const ShellItemList&) = delete;
    ~ShellItemList() {
        if (!list_) return;
        ComPtr<IMalloc> allocator;
        if (SUCCEEDED(CoGetMalloc(1, allocator.out()))) allocator->Free(list_);
    }

    LPITEMIDLIST get() const { return list_; }
    LPITEMIDLIST* out() { return &list_; }

private:
    LPITEMIDLIST list_ = nullptr;  // owned
};

}  // namespace kalko
