#include "extension/addin.h"

#include <com/sun/star/lang/IllegalArgumentException.hpp>

#include "extension/call.h"

using rtl::OUString;

namespace barfont::extension {
namespace {

const Function& Named(const char* name) { return *FindFunction(name); }

// The function of a programmatic (method) name, or nullptr. Calc asks with
// the names it found by introspection, so they match exactly.
const Function* Find(const OUString& name) {
  for (const Function& function : Functions())
    if (name.equalsAscii(function.name)) return &function;
  return nullptr;
}

OUString Text(const char* text) { return OUString::createFromAscii(text); }

}  // namespace

#define BARFONT_FUNCTION(NAME)                                  \
  OUString BarcodesAddIn::NAME(const OUString& data) {          \
    static const Function& function = Named(#NAME);             \
    return Call(function, data);                                \
  }
BARFONT_FUNCTION(CODE39)
BARFONT_FUNCTION(CODE39MOD43)
BARFONT_FUNCTION(CODE128)
BARFONT_FUNCTION(CODE128A)
BARFONT_FUNCTION(CODE128B)
BARFONT_FUNCTION(CODE128C)
BARFONT_FUNCTION(CODABAR)
BARFONT_FUNCTION(I2OF5)
BARFONT_FUNCTION(I2OF5MOD10)
BARFONT_FUNCTION(POSTNET)
BARFONT_FUNCTION(EAN8)
BARFONT_FUNCTION(EAN13)
BARFONT_FUNCTION(UPCA)
BARFONT_FUNCTION(MSI)
BARFONT_FUNCTION(GS1128)
#undef BARFONT_FUNCTION

OUString BarcodesAddIn::getProgrammaticFuntionName(const OUString& displayName) {
  for (const Function& function : Functions())
    if (displayName.equalsIgnoreAsciiCaseAscii(function.name)) return Text(function.name);
  return {};
}

OUString BarcodesAddIn::getDisplayFunctionName(const OUString& name) {
  const Function* function = Find(name);
  return function ? Text(function->name) : OUString();
}

OUString BarcodesAddIn::getFunctionDescription(const OUString& name) {
  const Function* function = Find(name);
  return function ? Text(function->description) : OUString();
}

OUString BarcodesAddIn::getDisplayArgumentName(const OUString& name, sal_Int32 argument) {
  const Function* function = Find(name);
  return function && argument == 0 ? Text(function->argumentName) : OUString();
}

OUString BarcodesAddIn::getArgumentDescription(const OUString& name, sal_Int32 argument) {
  const Function* function = Find(name);
  return function && argument == 0 ? Text(function->argumentDescription) : OUString();
}

// Calc knows its categories by these programmatic names.
OUString BarcodesAddIn::getProgrammaticCategoryName(const OUString&) { return "Add-In"; }
OUString BarcodesAddIn::getDisplayCategoryName(const OUString&) { return "Add-In"; }

void BarcodesAddIn::setLocale(const css::lang::Locale& locale) { locale_ = locale; }
css::lang::Locale BarcodesAddIn::getLocale() { return locale_; }

css::uno::Sequence<css::sheet::LocalizedName> BarcodesAddIn::getCompatibilityNames(
    const OUString& name) {
  const Function* function = Find(name);
  if (!function) return {};
  const css::sheet::LocalizedName english(css::lang::Locale("en", "US", ""), Text(function->name));
  return css::uno::Sequence<css::sheet::LocalizedName>(&english, 1);
}

OUString BarcodesAddIn::getServiceName() { return Text(kServiceName); }
OUString BarcodesAddIn::getImplementationName() { return Text(kServiceName); }

sal_Bool BarcodesAddIn::supportsService(const OUString& service) {
  for (const OUString& name : ServiceNames())
    if (name == service) return true;
  return false;
}

css::uno::Sequence<OUString> BarcodesAddIn::getSupportedServiceNames() { return ServiceNames(); }

css::uno::Sequence<OUString> BarcodesAddIn::ServiceNames() {
  const OUString names[] = {"com.sun.star.sheet.AddIn", Text(kServiceName)};
  return css::uno::Sequence<OUString>(names, 2);
}

}  // namespace barfont::extension
