/*
 * Keeps the installed DocumentServices, with a default made on demand.
 */
#include "workspace/Services.h"

#include "engine/core/Global.h"

namespace mavu {
namespace {

Global<std::unique_ptr<DocumentServices>> installed;

}  // namespace

DocumentServices& documents() {
    if (!*installed) *installed = std::make_unique<DocumentServices>();
    return **installed;
}

// Destroys the earlier services, so references from documents() end here.
void installDocuments(std::unique_ptr<DocumentServices> services) { *installed = std::move(services); }

}  // namespace mavu
