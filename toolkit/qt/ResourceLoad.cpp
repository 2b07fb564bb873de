#include "ResourceLoad.h"

#include <map>
#include <memory>

#include "IconImage.h"
#include "Translations.h"

namespace {

template <class Resource>
const Resource* FindById(std::span<const Resource> resources, UINT id) {
    for (const Resource& resource : resources) {
        if (resource.id == static_cast<int>(id)) {
            return &resource;
        }
    }
    return nullptr;
}

}  // namespace

HICON LoadIcon(UINT id) {
    // Keyed by the resource itself, so that a table installed later (as tests do) gets images
    // of its own while handles from the earlier one stay valid.
    static std::map<const IconResource*, std::unique_ptr<const IconImage>> loaded;
    const IconResource* resource = FindIcon(GetResourceTable(), static_cast<int>(id));
    if (resource == nullptr) {
        return nullptr;
    }
    auto& image = loaded[resource];
    if (image == nullptr) {
        image = std::make_unique<const IconImage>(IconImage::FromResource(*resource));
    }
    return image.get();
}

std::string LoadString(UINT id) {
    const StringResource* resource = FindById(GetResourceTable().strings, id);
    if (resource == nullptr || resource->text == nullptr) {
        return {};
    }
    return TranslateToUtf8(resource->context, resource->text);
}

const DialogTemplate* FindDialogTemplate(UINT id) {
    return FindById(GetResourceTable().dialogs, id);
}
