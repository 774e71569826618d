#include "wexlorn/windows/l_KYTDlgDecorator.h"

l_KYTDlgDecorator::l_KYTDlgDecorator(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDialog(father, name, object, style, Kind::Decorator) {}

l_KYTDlgDecorator::~l_KYTDlgDecorator() = default;
