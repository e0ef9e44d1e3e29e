#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace mavu {

class UIPanel;

/// All that the workspace needs of the drawing floor. As it stands it is a program without documents.
class DocumentServices {
public:
    /// A 3D animation is edited on the main screen, and every other kind in an editor of its own.
    enum class Open { None, Animation3d, Painted };

    virtual ~DocumentServices() = default;

    virtual Open openDocument() { return Open::None; }
    virtual void saveOpenDocument() {}
    /// The document browser.
    virtual Ref<UIPanel> browser() { return nullptr; }
};

DocumentServices& documents();
void installDocuments(std::unique_ptr<DocumentServices> services);

}  // namespace mavu
