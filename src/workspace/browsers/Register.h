#pragma once

namespace mavu {

void registerBrowsers();

}  // namespace mavu
