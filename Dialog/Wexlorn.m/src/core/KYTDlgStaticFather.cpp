#include "wexlorn/core/KYTDlgStaticFather.h"

#include <utility>

#include "core/l_KYTDlgStaticFather.h"

namespace {

KYTDlgStaticFather* root = nullptr;

}  // namespace

WEXLORN_DEFINE_CLASS(KYTDlgStaticFather, KYTDialog)

KYTDlgStaticFather::KYTDlgStaticFather() : KYTDialog(nullptr, KYTString(), 0) {
  _letter = new l_KYTDlgStaticFather(this);
}

KYTDlgStaticFather* KYTDlgStaticFather::Instance() {
  if (!root) root = new KYTDlgStaticFather;
  return root;
}

void KYTDlgStaticFather::Kill() {
  if (root) std::exchange(root, nullptr)->Release();
}
