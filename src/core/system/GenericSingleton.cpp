/*
 * Makes the named object that GenericSingleton::Instance puts its component on when no instance is
 * found, under the root that matches the wanted lifetime.
 */
#include "core/system/GenericSingleton.h"

#include <cstdlib>
#include <cxxabi.h>

Object& detail::CreateSingletonObject(const std::type_info& type, Lifetime lifetime)
{
    // __cxa_demangle allocates its result with malloc, so the pointer is released with std::free
    // and not with delete. It returns null when it cannot demangle the name; the object then
    // carries the raw type name, and unique_ptr skips the deleter.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    // The parent decides how long the singleton lasts: a Run object hangs under the persistent
    // root, a Scene object under the scene's own root.
    Object& root = lifetime == Lifetime::Run ? World::PersistentRoot() : World::SceneRoot();
    return root.CreateChild(std::string("(singleton)") + (readable ? readable.get() : type.name()));
}
