/*
 * Asks for the print size in a modal dialog and shows, while the user types, what the entered size
 * gives for each function. AskPrintSize fetches the controls, hangs a listener on both number
 * fields, shows the first result and waits for the dialog to end. The listener and the final
 * reading both go through Entered, so the two take the fields in the same way. The caller's size
 * changes only on acceptance.
 */
#include "extension/format_dialog.h"

#include <com/sun/star/awt/DialogProvider2.hpp>
#include <com/sun/star/awt/XControlContainer.hpp>
#include <com/sun/star/awt/XDialog.hpp>
#include <com/sun/star/awt/XFixedText.hpp>
#include <com/sun/star/awt/XNumericField.hpp>
#include <com/sun/star/awt/XTextComponent.hpp>
#include <com/sun/star/awt/XTextListener.hpp>
#include <cppuhelper/implbase1.hxx>
#include <rtl/ref.hxx>

#include <string>

namespace barfont::extension {
namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

struct Fields {
  Reference<css::awt::XNumericField> module, magnification;
  Reference<css::awt::XFixedText> result;
};

std::optional<double> ValueOf(const Reference<css::awt::XNumericField>& field) {
  const Reference<css::awt::XTextComponent> text(field, UNO_QUERY_THROW);
  // getValue returns a plain number, which cannot say that nothing was entered; blank text
  // therefore becomes no value, and the size counts as not given.
  if (text->getText().trim().isEmpty()) return std::nullopt;
  return field->getValue();
}

format::PrintSize Entered(const Fields& fields) {
  return {ValueOf(fields.module), ValueOf(fields.magnification)};
}

// The result line, again at every key typed into a field.
class Result final : public cppu::WeakImplHelper1<css::awt::XTextListener> {
 public:
  Result(Fields fields, std::vector<const FunctionRow*> functions)
      : fields_(std::move(fields)), functions_(std::move(functions)) {}

  void Show() {
    const format::PrintSize size = Entered(fields_);
    std::string text;
    // A size that is refused shows the reason alone; otherwise each function adds its summary and
    // a line end.
    if (const char* refusal = format::PrintSizeRefusal(size)) text = refusal;
    else
      for (const FunctionRow* function : functions_)
        text += format::SizeSummary(*function, size) + "\n";
    fields_.result->setText(rtl::OUString::fromUtf8(text.c_str()));
  }

  void SAL_CALL textChanged(const css::awt::TextEvent&) override { Show(); }
  void SAL_CALL disposing(const css::lang::EventObject&) override {}

 private:
  Fields fields_;
  std::vector<const FunctionRow*> functions_;
};

}  // namespace

bool AskPrintSize(const Reference<css::uno::XComponentContext>& context,
                  const std::vector<const FunctionRow*>& functions, format::PrintSize& size) {
  const Reference<css::awt::XDialog> dialog =
      css::awt::DialogProvider2::create(context)->createDialog(
          rtl::OUString::createFromAscii(kFormatDialogUrl));
  const Reference<css::awt::XControlContainer> controls(dialog, UNO_QUERY_THROW);
  const Fields fields{
      Reference<css::awt::XNumericField>(controls->getControl("Module"), UNO_QUERY_THROW),
      Reference<css::awt::XNumericField>(controls->getControl("Magnification"), UNO_QUERY_THROW),
      Reference<css::awt::XFixedText>(controls->getControl("Result"), UNO_QUERY_THROW)};
  // Held by its class, since Show is not part of the listener interface; both references count on
  // the same object.
  const rtl::Reference<Result> result(new Result(fields, functions));
  const Reference<css::awt::XTextListener> listener(result.get());
  for (const auto& field : {fields.module, fields.magnification})
    Reference<css::awt::XTextComponent>(field, UNO_QUERY_THROW)->addTextListener(listener);
  result->Show();
  const bool accepted = dialog->execute() == 1;  // RET_OK
  if (accepted) size = Entered(fields);
  // The fields hold the listener and the listener holds the fields; removing it breaks the circle
  // so that both can be freed.
  for (const auto& field : {fields.module, fields.magnification})
    Reference<css::awt::XTextComponent>(field, UNO_QUERY_THROW)->removeTextListener(listener);
  // Disposed only after the fields have been read.
  Reference<css::lang::XComponent>(dialog, UNO_QUERY_THROW)->dispose();
  return accepted;
}

}  // namespace barfont::extension
