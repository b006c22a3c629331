// The component's one export: the factory of org.barfont.Barcodes and of
// the Format > Barcode command's handler.
#include <cppuhelper/factory.hxx>
#include <cppuhelper/implementationentry.hxx>

#include "extension/barcodes.h"
#include "extension/format_barcode.h"

namespace {

css::uno::Reference<css::uno::XInterface> SAL_CALL Create(
    const css::uno::Reference<css::uno::XComponentContext>&) {
  // The context is not passed on, as Barcodes is built without one.
  return static_cast<cppu::OWeakObject*>(new barfont::extension::Barcodes);
}

rtl::OUString SAL_CALL ImplementationName() {
  return rtl::OUString::createFromAscii(barfont::extension::kServiceName);
}

css::uno::Sequence<rtl::OUString> SAL_CALL ServiceNames() {
  return barfont::extension::Barcodes::ServiceNames();
}

css::uno::Reference<css::uno::XInterface> SAL_CALL CreateFormat(
    const css::uno::Reference<css::uno::XComponentContext>& context) {
  // FormatBarcode inherits XInterface once through each UNO interface it implements, so the cast
  // to OWeakObject picks the one to convert. The context is passed on because the handler needs it
  // later to create its dialog and message box.
  return static_cast<cppu::OWeakObject*>(new barfont::extension::FormatBarcode(context));
}

rtl::OUString SAL_CALL FormatImplementationName() {
  return rtl::OUString::createFromAscii(barfont::extension::kFormatHandlerName);
}

css::uno::Sequence<rtl::OUString> SAL_CALL FormatServiceNames() {
  return barfont::extension::FormatBarcode::ServiceNames();
}

// Each row ties a create function to the names it goes by. The row of nulls ends the table, so new
// entries go before it.
const cppu::ImplementationEntry kEntries[] = {
    {Create, ImplementationName, ServiceNames, cppu::createSingleComponentFactory, nullptr, 0},
    {CreateFormat, FormatImplementationName, FormatServiceNames, cppu::createSingleComponentFactory,
     nullptr, 0},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

}  // namespace

extern "C" SAL_DLLPUBLIC_EXPORT void* SAL_CALL component_getFactory(const char* implementation,
                                                                    void* serviceManager,
                                                                    void* registryKey) {
  // The row whose implementation name equals the requested one supplies the factory; a name in no
  // row gives a null pointer.
  return cppu::component_getFactoryHelper(implementation, serviceManager, registryKey, kEntries);
}
