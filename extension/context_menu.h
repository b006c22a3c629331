// Format > Barcode in the cell context menu of Calc. LibreOffice merges an
// extension's menu entries into menu bars only, so a job run on every new
// view (Jobs.xcu, OnViewCreated) registers an interceptor on the views of a
// spreadsheet document; it adds "Barcode..." after "Format Cells..." to the
// cell context menu, which it knows by its Delete Cells entry.
#pragma once

#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/task/XJob.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/implbase2.hxx>

namespace barfont::extension {

inline constexpr char kContextMenuJobName[] = "org.barfont.ContextMenuJob";

class ContextMenuJob final
    : public cppu::WeakImplHelper2<css::task::XJob, css::lang::XServiceInfo> {
 public:
  // XJob: the arguments' Environment holds the Model the event is about.
  css::uno::Any SAL_CALL
  execute(const css::uno::Sequence<css::beans::NamedValue>& arguments) override;

  // XServiceInfo
  rtl::OUString SAL_CALL getImplementationName() override;
  sal_Bool SAL_CALL supportsService(const rtl::OUString& service) override;
  css::uno::Sequence<rtl::OUString> SAL_CALL getSupportedServiceNames() override;

  static css::uno::Sequence<rtl::OUString> ServiceNames();
};

}  // namespace barfont::extension
