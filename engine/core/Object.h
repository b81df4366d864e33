#pragma once
#include <memory>
#include <string>

namespace eng {

// Base of everything a Ref can point at. The shared flag outlives the object,
// so a handle can tell that its target is gone without touching freed memory.
class Object {
public:
    Object() : life_(std::make_shared<bool>(true)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *life_ = false; }
    const std::shared_ptr<bool>& Life() const { return life_; }
    // False once destruction has been scheduled and carried out.
    bool Alive() const { return *life_; }

protected:
    void MarkDead() { *life_ = false; }

private:
    std::shared_ptr<bool> life_;
};

// A weak handle: null once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->Life() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& o) : ptr_(o.Get()), life_(o.Get() ? o.Get()->Life() : nullptr) {}

    T* Get() const { return (life_ && *life_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> life_;
};

}  // namespace eng
