// The UNO component Calc loads as the add-in org.barfont.Barcodes: the
// functions of XBarcodes, described to Calc through XAddIn.
#pragma once

#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/lang/XServiceName.hpp>
#include <com/sun/star/sheet/XAddIn.hpp>
#include <com/sun/star/sheet/XCompatibilityNames.hpp>
#include <cppuhelper/implbase5.hxx>
#include <org/barfont/XBarcodes.hpp>

namespace barfont::extension {

// Documents store it in every formula: it never changes.
inline constexpr char kServiceName[] = "org.barfont.Barcodes";

class Barcodes final
    : public cppu::WeakImplHelper5<org::barfont::XBarcodes, css::sheet::XAddIn,
                                   css::sheet::XCompatibilityNames, css::lang::XServiceName,
                                   css::lang::XServiceInfo> {
 public:
  // XBarcodes: a method per function of the registry; a linear function's
  // takes the strict argument (extension/arguments.h) after the text.
#define BARFONT_UNO_METHOD(NAME, ROW) \
  rtl::OUString SAL_CALL NAME(const rtl::OUString& data, const css::uno::Any& strict) override;
#define BARFONT_UNO_METHOD_OPTIONS1(NAME, ROW) \
  rtl::OUString SAL_CALL NAME(const rtl::OUString& data, const css::uno::Any& data1) override;
#define BARFONT_UNO_METHOD_OPTIONS2(NAME, ROW)                                       \
  rtl::OUString SAL_CALL NAME(const rtl::OUString& data, const css::uno::Any& data1, \
                              const css::uno::Any& data2) override;
#define BARFONT_UNO_METHOD_OPTION_STRICT(NAME, ROW)                                  \
  rtl::OUString SAL_CALL NAME(const rtl::OUString& data, const css::uno::Any& data1, \
                              const css::uno::Any& strict) override;
#include "extension/methods.inc"
#undef BARFONT_UNO_METHOD
#undef BARFONT_UNO_METHOD_OPTIONS1
#undef BARFONT_UNO_METHOD_OPTIONS2
#undef BARFONT_UNO_METHOD_OPTION_STRICT

  // XAddIn
  rtl::OUString SAL_CALL getProgrammaticFuntionName(const rtl::OUString& displayName) override;
  rtl::OUString SAL_CALL getDisplayFunctionName(const rtl::OUString& name) override;
  rtl::OUString SAL_CALL getFunctionDescription(const rtl::OUString& name) override;
  rtl::OUString SAL_CALL getDisplayArgumentName(const rtl::OUString& name,
                                                sal_Int32 argument) override;
  rtl::OUString SAL_CALL getArgumentDescription(const rtl::OUString& name,
                                                sal_Int32 argument) override;
  rtl::OUString SAL_CALL getProgrammaticCategoryName(const rtl::OUString& name) override;
  rtl::OUString SAL_CALL getDisplayCategoryName(const rtl::OUString& name) override;

  // XLocalizable, through XAddIn: the texts are English in every locale.
  void SAL_CALL setLocale(const css::lang::Locale& locale) override;
  css::lang::Locale SAL_CALL getLocale() override;

  // XCompatibilityNames: the names under which .xls files store the calls.
  css::uno::Sequence<css::sheet::LocalizedName> SAL_CALL
  getCompatibilityNames(const rtl::OUString& name) override;

  // XServiceName
  rtl::OUString SAL_CALL getServiceName() override;

  // XServiceInfo
  rtl::OUString SAL_CALL getImplementationName() override;
  sal_Bool SAL_CALL supportsService(const rtl::OUString& service) override;
  css::uno::Sequence<rtl::OUString> SAL_CALL getSupportedServiceNames() override;

  static css::uno::Sequence<rtl::OUString> ServiceNames();

 private:
  css::lang::Locale locale_;
};

}  // namespace barfont::extension
