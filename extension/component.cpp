// The component's one export: the factory of org.barfont.Barcodes.
#include <cppuhelper/factory.hxx>
#include <cppuhelper/implementationentry.hxx>

#include "extension/barcodes.h"

namespace {

css::uno::Reference<css::uno::XInterface> SAL_CALL Create(
    const css::uno::Reference<css::uno::XComponentContext>&) {
  return static_cast<cppu::OWeakObject*>(new barfont::extension::Barcodes);
}

rtl::OUString SAL_CALL ImplementationName() {
  return rtl::OUString::createFromAscii(barfont::extension::kServiceName);
}

css::uno::Sequence<rtl::OUString> SAL_CALL ServiceNames() {
  return barfont::extension::Barcodes::ServiceNames();
}

const cppu::ImplementationEntry kEntries[] = {
    {Create, ImplementationName, ServiceNames, cppu::createSingleComponentFactory, nullptr, 0},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

}  // namespace

extern "C" SAL_DLLPUBLIC_EXPORT void* SAL_CALL component_getFactory(const char* implementation,
                                                                  void* serviceManager,
                                                                  void* registryKey) {
  return cppu::component_getFactoryHelper(implementation, serviceManager, registryKey, kEntries);
}
