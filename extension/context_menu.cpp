/*
 * Puts the barcode command into the cell context menu of spreadsheet views. The job's execute
 * takes the model out of the event's arguments, checks that it is a spreadsheet and registers an
 * interceptor on its controllers. From then on the opening of a context menu calls the
 * interceptor, which recognises the menu by its commands and edits it in place. Nothing is
 * remembered between calls: the menu's own entries show whether the command is already there.
 */
#include "extension/context_menu.h"

#include <com/sun/star/beans/NamedValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XIndexContainer.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel2.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/ui/ContextMenuExecuteEvent.hpp>
#include <com/sun/star/ui/ContextMenuInterceptorAction.hpp>
#include <com/sun/star/ui/XContextMenuInterception.hpp>
#include <com/sun/star/ui/XContextMenuInterceptor.hpp>
#include <cppuhelper/implbase1.hxx>
#include <cppuhelper/supportsservice.hxx>

#include "extension/format_barcode.h"

namespace barfont::extension {
namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;

OUString Ascii(const char* text) { return OUString::createFromAscii(text); }

// An entry without a CommandURL gives an empty string, which matches none of the commands looked
// for here.
OUString CommandAt(const Reference<css::container::XIndexContainer>& menu, sal_Int32 index) {
  Reference<css::beans::XPropertySet> entry(menu->getByIndex(index), UNO_QUERY);
  OUString command;
  // Separators have no command.
  if (entry.is() && entry->getPropertySetInfo()->hasPropertyByName("CommandURL"))
    entry->getPropertyValue("CommandURL") >>= command;
  return command;
}

// Looks at the top level only, not into submenus, and returns the first match or -1.
sal_Int32 IndexOf(const Reference<css::container::XIndexContainer>& menu, const OUString& command) {
  for (sal_Int32 index = 0; index < menu->getCount(); ++index)
    if (CommandAt(menu, index) == command) return index;
  return -1;
}

class CellMenuInterceptor final : public cppu::WeakImplHelper1<css::ui::XContextMenuInterceptor> {
 public:
  css::ui::ContextMenuInterceptorAction SAL_CALL
  notifyContextMenuExecute(const css::ui::ContextMenuExecuteEvent& event) override {
    const Reference<css::container::XIndexContainer>& menu = event.ActionTriggerContainer;
    // A second view of the same document, or the job run twice on one view,
    // registers a second interceptor: the entry is added once.
    if (!menu.is() || IndexOf(menu, Ascii(".uno:DeleteCell")) < 0 ||
        IndexOf(menu, Ascii(kFormatCommand)) >= 0)
      return css::ui::ContextMenuInterceptorAction_IGNORED;
    // The menu container doubles as the factory of its own entries; a container that is no factory
    // throws here, before the menu is touched.
    Reference<css::beans::XPropertySet> entry(
        Reference<css::lang::XMultiServiceFactory>(menu, UNO_QUERY_THROW)
            ->createInstance("com.sun.star.ui.ActionTrigger"),
        UNO_QUERY_THROW);
    entry->setPropertyValue("Text", css::uno::Any(Ascii("~Barcode...")));
    entry->setPropertyValue("CommandURL", css::uno::Any(Ascii(kFormatCommand)));
    // With Format Cells at index 6 the new entry goes in at 7 and later entries move down; without
    // it the index is -1 and the entry goes at the end.
    const sal_Int32 after = IndexOf(menu, Ascii(".uno:FormatCellDialog"));
    menu->insertByIndex(after < 0 ? menu->getCount() : after + 1, css::uno::Any(entry));
    // Shows the changed menu but still lets other interceptors have their turn.
    return css::ui::ContextMenuInterceptorAction_CONTINUE_MODIFIED;
  }
};

// Unpacks two levels: the Environment argument is itself a list of named values, one of which is
// the Model. A missing level leaves the reference empty, which execute takes as no spreadsheet.
Reference<css::frame::XModel> EventModel(
    const css::uno::Sequence<css::beans::NamedValue>& arguments) {
  Reference<css::frame::XModel> model;
  for (const css::beans::NamedValue& argument : arguments) {
    if (argument.Name != "Environment") continue;
    css::uno::Sequence<css::beans::NamedValue> environment;
    argument.Value >>= environment;
    for (const css::beans::NamedValue& value : environment)
      if (value.Name == "Model") value.Value >>= model;
  }
  return model;
}

}  // namespace

css::uno::Any ContextMenuJob::execute(const css::uno::Sequence<css::beans::NamedValue>& arguments) {
  Reference<css::frame::XModel2> model(EventModel(arguments), UNO_QUERY);
  Reference<css::lang::XServiceInfo> info(model, UNO_QUERY);
  if (!info.is() || !info->supportsService("com.sun.star.sheet.SpreadsheetDocument")) return {};
  // When the view is announced it is connected to the model but not yet its
  // current controller; a view that already has the interceptor gets a
  // second one, which adds nothing.
  Reference<css::container::XEnumeration> controllers = model->getControllers();
  while (controllers->hasMoreElements()) {
    // A controller that offers no context menu interception is passed over.
    Reference<css::ui::XContextMenuInterception> view(controllers->nextElement(), UNO_QUERY);
    if (view.is()) view->registerContextMenuInterceptor(new CellMenuInterceptor);
  }
  return {};
}

OUString ContextMenuJob::getImplementationName() { return Ascii(kContextMenuJobName); }

sal_Bool ContextMenuJob::supportsService(const OUString& service) {
  return cppu::supportsService(this, service);
}

css::uno::Sequence<OUString> ContextMenuJob::getSupportedServiceNames() { return ServiceNames(); }

css::uno::Sequence<OUString> ContextMenuJob::ServiceNames() {
  const OUString names[] = {Ascii("com.sun.star.task.Job"), Ascii(kContextMenuJobName)};
  return css::uno::Sequence<OUString>(names, 2);
}

}  // namespace barfont::extension
