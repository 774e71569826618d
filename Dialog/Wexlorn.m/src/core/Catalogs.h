#pragma once

#include <vector>

#include "platform/system/KYTMsgCatalog.h"
#include "platform/system/KYTRscCatalog.h"
#include "wexlorn/core/l_KYTDialog.h"

/// The catalogs that were added to a letter, in order.
struct l_KYTDialog::Catalogs {
  template <class Catalog>
  struct Entry {
    Catalog catalog;
    KYTString prefix;
  };

  std::vector<Entry<KYTMsgCatalog>> messages;
  std::vector<Entry<KYTRscCatalog>> resources;
};
