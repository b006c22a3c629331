#include "extension/barcodes.h"

#include <com/sun/star/lang/IllegalArgumentException.hpp>
#include <cppuhelper/supportsservice.hxx>

#include "extension/arguments.h"
#include "extension/call.h"

using rtl::OUString;

namespace barfont::extension {
namespace {

// The row of a programmatic (method) name, or nullptr. Calc asks with the
// names it found by introspection, so they match exactly.
const FunctionRow* Find(const OUString& name) {
  for (const FunctionRow& row : kFunctions)
    if (name.equalsAscii(row.hostName)) return &row;
  return nullptr;
}

OUString Text(const char* text) { return OUString::createFromAscii(text); }

}  // namespace

#define BARFONT_UNO_METHOD(NAME, ROW)                                          \
  OUString Barcodes::NAME(const OUString& data, const css::uno::Any& strict) { \
    return Call(kFunctions[ROW], data, strict);                                \
  }
// A function with optional arguments: a 2D symbol, a result its long
// writer makes of them (a Digital Link URI), or a linear barcode whose
// writer takes them after the text (IMB).
OUString CallWithOptions(const FunctionRow& function, const OUString& data,
                         std::span<const css::uno::Any> options) {
  if (function.kind == FunctionKind::kMatrix) return CallMatrix(function, data, options);
  if (function.GivesPlainText()) return Call(function, data, options);
  return CallJoined(function, data, options);
}

#define BARFONT_UNO_METHOD_OPTIONS1(NAME, ROW)                                \
  OUString Barcodes::NAME(const OUString& data, const css::uno::Any& data1) { \
    const css::uno::Any options[] = {data1};                                  \
    return CallWithOptions(kFunctions[ROW], data, options);                   \
  }
#define BARFONT_UNO_METHOD_OPTIONS2(NAME, ROW)                              \
  OUString Barcodes::NAME(const OUString& data, const css::uno::Any& data1, \
                          const css::uno::Any& data2) {                     \
    const css::uno::Any options[] = {data1, data2};                         \
    return CallWithOptions(kFunctions[ROW], data, options);                 \
  }
// A linear function with one option of its own before the strict argument.
#define BARFONT_UNO_METHOD_OPTION_STRICT(NAME, ROW)                         \
  OUString Barcodes::NAME(const OUString& data, const css::uno::Any& data1, \
                          const css::uno::Any& strict) {                    \
    return CallWithOption(kFunctions[ROW], data, data1, strict);            \
  }
#include "extension/methods.inc"
#undef BARFONT_UNO_METHOD
#undef BARFONT_UNO_METHOD_OPTIONS1
#undef BARFONT_UNO_METHOD_OPTIONS2
#undef BARFONT_UNO_METHOD_OPTION_STRICT

OUString Barcodes::getProgrammaticFuntionName(const OUString& displayName) {
  for (const FunctionRow& row : kFunctions)
    if (displayName.equalsIgnoreAsciiCaseAscii(row.hostName)) return Text(row.hostName);
  return {};
}

OUString Barcodes::getDisplayFunctionName(const OUString& name) {
  const FunctionRow* row = Find(name);
  return row ? Text(row->hostName) : OUString();
}

OUString Barcodes::getFunctionDescription(const OUString& name) {
  const FunctionRow* row = Find(name);
  return row ? Text(row->description) : OUString();
}

OUString Barcodes::getDisplayArgumentName(const OUString& name, sal_Int32 argument) {
  const FunctionRow* row = Find(name);
  return row && argument >= 0 && size_t(argument) < ArgumentCount(*row)
             ? Text(ArgumentAt(*row, size_t(argument)).name)
             : OUString();
}

OUString Barcodes::getArgumentDescription(const OUString& name, sal_Int32 argument) {
  const FunctionRow* row = Find(name);
  return row && argument >= 0 && size_t(argument) < ArgumentCount(*row)
             ? Text(ArgumentAt(*row, size_t(argument)).description)
             : OUString();
}

// Calc knows its categories by these programmatic names.
OUString Barcodes::getProgrammaticCategoryName(const OUString&) { return "Add-In"; }
OUString Barcodes::getDisplayCategoryName(const OUString&) { return "Add-In"; }

void Barcodes::setLocale(const css::lang::Locale& locale) { locale_ = locale; }
css::lang::Locale Barcodes::getLocale() { return locale_; }

css::uno::Sequence<css::sheet::LocalizedName> Barcodes::getCompatibilityNames(
    const OUString& name) {
  const FunctionRow* row = Find(name);
  if (!row) return {};
  const css::sheet::LocalizedName english(css::lang::Locale("en", "US", ""), Text(row->hostName));
  return css::uno::Sequence<css::sheet::LocalizedName>(&english, 1);
}

OUString Barcodes::getServiceName() { return Text(kServiceName); }
OUString Barcodes::getImplementationName() { return Text(kServiceName); }

sal_Bool Barcodes::supportsService(const OUString& service) {
  return cppu::supportsService(this, service);
}

css::uno::Sequence<OUString> Barcodes::getSupportedServiceNames() { return ServiceNames(); }

css::uno::Sequence<OUString> Barcodes::ServiceNames() {
  const OUString names[] = {"com.sun.star.sheet.AddIn", Text(kServiceName)};
  return css::uno::Sequence<OUString>(names, 2);
}

}  // namespace barfont::extension
