// Format > Barcode: the command org.barfont.extension:FormatBarcode, a
// protocol handler of the frame it is dispatched in. On the selected cells of
// a Calc sheet (or the current one) it formats every cell whose formula calls
// a barfont function: its font and size, wrap off, centred, the row as high
// as the font's line (2D: the lines times the font size) and the column as
// wide as its widest barcode with the quiet zones. One undo step.
//
// Arguments (com.sun.star.beans.PropertyValue), each optional:
//   Module         narrow bar or 2D module in mm, 0.1 to 5
//   Magnification  EAN/UPC, percent of the 0.33 mm module, 80 to 200
//   Dialog         false: no dialog, the nominal sizes where no size is given
// Without a size (the menu) it asks for one in a dialog (format_dialog.h).
// Through XNotifyingDispatch the result's State is SUCCESS or FAILURE and
// its Result a text saying what was done or why nothing was ("Cancelled").
// From the menu, what did not format a cell is also said in a message box.
#pragma once

#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XNotifyingDispatch.hpp>
#include <com/sun/star/lang/XInitialization.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/implbase4.hxx>

namespace barfont::extension {

inline constexpr char kFormatHandlerName[] = "org.barfont.FormatBarcode";
inline constexpr char kFormatCommand[] = "org.barfont.extension:FormatBarcode";

class FormatBarcode final
    : public cppu::WeakImplHelper4<css::frame::XDispatchProvider, css::frame::XNotifyingDispatch,
                                   css::lang::XInitialization, css::lang::XServiceInfo> {
 public:
  explicit FormatBarcode(css::uno::Reference<css::uno::XComponentContext> context);

  // XInitialization: the frame.
  void SAL_CALL initialize(const css::uno::Sequence<css::uno::Any>& arguments) override;

  // XDispatchProvider
  css::uno::Reference<css::frame::XDispatch> SAL_CALL queryDispatch(const css::util::URL& url,
                                                                    const rtl::OUString& target,
                                                                    sal_Int32 flags) override;
  css::uno::Sequence<css::uno::Reference<css::frame::XDispatch>> SAL_CALL
  queryDispatches(const css::uno::Sequence<css::frame::DispatchDescriptor>& requests) override;

  // XNotifyingDispatch
  void SAL_CALL dispatch(const css::util::URL& url,
                         const css::uno::Sequence<css::beans::PropertyValue>& arguments) override;
  void SAL_CALL dispatchWithNotification(
      const css::util::URL& url, const css::uno::Sequence<css::beans::PropertyValue>& arguments,
      const css::uno::Reference<css::frame::XDispatchResultListener>& listener) override;
  void SAL_CALL addStatusListener(const css::uno::Reference<css::frame::XStatusListener>& listener,
                                  const css::util::URL& url) override;
  void SAL_CALL
  removeStatusListener(const css::uno::Reference<css::frame::XStatusListener>& listener,
                       const css::util::URL& url) override;

  // XServiceInfo
  rtl::OUString SAL_CALL getImplementationName() override;
  sal_Bool SAL_CALL supportsService(const rtl::OUString& service) override;
  css::uno::Sequence<rtl::OUString> SAL_CALL getSupportedServiceNames() override;

  static css::uno::Sequence<rtl::OUString> ServiceNames();

 private:
  struct Outcome {
    bool done;
    rtl::OUString message;
  };
  Outcome Run(const css::uno::Sequence<css::beans::PropertyValue>& arguments);
  void Tell(const rtl::OUString& message);

  css::uno::Reference<css::uno::XComponentContext> context_;
  css::uno::Reference<css::frame::XFrame> frame_;
};

}  // namespace barfont::extension
