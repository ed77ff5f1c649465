#include "app/settings/registry_storage_win32.h"

#include <windows.h>

namespace kalko {

namespace {

// Creates or opens Software\maker\product\version below the current user's
// root, one level at a time, closing each parent once its child is open.
// Answers no key when any level fails.
HKEY openKey(const SettingsIdentity& identity) {
    const char* const path[] = {"Software", identity.maker, identity.product, identity.version};
    HKEY key = HKEY_CURRENT_USER;
    for (const char* level : path) {
        HKEY child = nullptr;
        LONG status = RegCreateKeyExA(key, level, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                      KEY_ALL_ACCESS, nullptr, &child, nullptr);
        if (key != HKEY_CURRENT_USER) RegCloseKey(key);
        if (status != ERROR_SUCCESS) return nullptr;
        key = child;
    }
    return key;
}

// Owns an open key of the chain.
class OpenKey {
public:
    explicit OpenKey(const SettingsIdentity& identity) : key_(openKey(identity)) {}
    ~OpenKey() {
        if (key_) RegCloseKey(key_);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    HKEY get() const { return key_; }

private:
    HKEY key_;
};

}  // namespace

bool RegistryStorage::queryValue(const char* name, StoredValue& value) {
    OpenKey key(identity_);
    if (!key.get()) return false;
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(key.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return false;
    // Read into a buffer of our own: a failed read must not touch the target.
    std::vector<std::uint8_t> data(size);
    if (RegQueryValueExA(key.get(), name, nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
        return false;
    data.resize(size);
    value.type = static_cast<StoredType>(type);
    value.data = std::move(data);
    return true;
}

bool RegistryStorage::setValue(const char* name, StoredType type, std::span<const std::uint8_t> data) {
    OpenKey key(identity_);
    if (!key.get()) return false;
    return RegSetValueExA(key.get(), name, 0, static_cast<DWORD>(type), data.data(),
                          static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
}

}  // namespace kalko
