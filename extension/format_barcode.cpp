/*
 * Formats the selected barcode cells of a sheet in one undoable step. A dispatch passes its
 * arguments to Run, which returns an outcome with a message; the dispatch then shows the message,
 * tells the listener, or both. Run first checks arguments, document and selection, then collects
 * the barcode cells and computes fonts, row heights and column widths in maps, and only then
 * changes the sheet. A refusal or a cancelled dialog therefore leaves the sheet as it was. The
 * document is reached through the frame given to initialize, which must come before dispatch.
 */
#include "extension/format_barcode.h"

#include <com/sun/star/awt/MessageBoxButtons.hpp>
#include <com/sun/star/awt/Toolkit.hpp>
#include <com/sun/star/awt/XMessageBox.hpp>
#include <com/sun/star/awt/XMessageBoxFactory.hpp>
#include <com/sun/star/awt/XWindowPeer.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/document/XUndoManager.hpp>
#include <com/sun/star/document/XUndoManagerSupplier.hpp>
#include <com/sun/star/frame/DispatchResultEvent.hpp>
#include <com/sun/star/frame/DispatchResultState.hpp>
#include <com/sun/star/frame/FeatureStateEvent.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/XCellAddressable.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/CellVertJustify.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/XProtectable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <cppuhelper/supportsservice.hxx>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "extension/format_dialog.h"
#include "extension/format_rules.h"

namespace barfont::extension {
namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;

// More formula cells than this in the selection are refused rather than
// looked at one by one, so that the command always ends within seconds.
constexpr sal_Int64 kMaxFormulaCells = 100000;

OUString Ascii(const char* text) { return OUString::createFromAscii(text); }

// Calc keeps row heights and column widths in twips; the API takes 1/100 mm,
// which it rounds to the nearest twip.
sal_Int32 HundredthsOfMm(long twips) {
  // An inch has 1440 twips and 2540 hundredths of a mm, hence 127/72: 1440 twips give 2540.
  // Rounding is off by at most half a hundredth, about 0.28 twip, so Calc's own rounding gets back
  // to the same twip.
  return static_cast<sal_Int32>(std::lround(static_cast<double>(twips) * 127 / 72));
}

long TwipsOfMm(double mm) {
  // A point is 20 twips, and a part of a twip counts as a whole one so that a width is not cut
  // short. The tiny subtraction keeps floating-point noise, such as 1440.0000000001, from becoming
  // 1441.
  return static_cast<long>(std::ceil(mm / format::kMmPerPoint * 20 - 1e-9));
}

// No copy is made: the view is valid only as long as the string behind it. A temporary, as in
// BarcodeCells, lasts until the end of the full expression, which covers the call it is passed to.
std::u16string_view View(const OUString& text) {
  return {reinterpret_cast<const char16_t*>(text.getStr()), static_cast<size_t>(text.getLength())};
}

// Undo context that is left however the command ends.
class UndoStep {
 public:
  // If entering throws, the object was never built and its destructor does not run, so leave is
  // called only after a successful enter.
  UndoStep(const Reference<css::frame::XModel>& model, const OUString& title)
      : manager_(Reference<css::document::XUndoManagerSupplier>(model, UNO_QUERY_THROW)
                     ->getUndoManager()) {
    manager_->enterUndoContext(title);
  }
  ~UndoStep() {
    // A destructor must not let an exception out: during unwinding from another one it would end
    // the program.
    try {
      manager_->leaveUndoContext();
    } catch (const css::uno::Exception&) {
    }
  }
  UndoStep(const UndoStep&) = delete;
  UndoStep& operator=(const UndoStep&) = delete;

 private:
  Reference<css::document::XUndoManager> manager_;
};

// Holds back the views' updates while many properties change. Locks count, so each lock needs its
// own unlock, and a copy would unlock once too often.
class LockedControllers {
 public:
  explicit LockedControllers(Reference<css::frame::XModel> model) : model_(std::move(model)) {
    model_->lockControllers();
  }
  ~LockedControllers() { model_->unlockControllers(); }
  LockedControllers(const LockedControllers&) = delete;
  LockedControllers& operator=(const LockedControllers&) = delete;

 private:
  Reference<css::frame::XModel> model_;
};

// The cells of one font and size.
struct FontGroup {
  // Points into the formats map of Run, whose elements stay in place as it grows; the group must
  // not outlive that map. Functions with the same family and size share a group, so just these two
  // values may be read from it.
  const format::CellFormat* format;
  std::vector<css::table::CellRangeAddress> cells;
};

void ApplyFont(const Reference<css::lang::XMultiServiceFactory>& factory, const FontGroup& group) {
  Reference<css::sheet::XSheetCellRangeContainer> ranges(
      factory->createInstance("com.sun.star.sheet.SheetCellRanges"), UNO_QUERY_THROW);
  for (const css::table::CellRangeAddress& cell : group.cells) ranges->addRangeAddress(cell, false);
  Reference<css::beans::XPropertySet> properties(ranges, UNO_QUERY_THROW);
  const OUString font = OUString::fromUtf8(std::string(group.format->family->fontName).c_str());
  const auto size = static_cast<float>(group.format->fontPoints);
  // Calc keeps a font for each of the Western, Asian and complex scripts and picks by character,
  // so all three are set lest some barcode characters fall to another font.
  for (const char* name : {"CharFontName", "CharFontNameAsian", "CharFontNameComplex"})
    properties->setPropertyValue(Ascii(name), css::uno::Any(font));
  for (const char* name : {"CharHeight", "CharHeightAsian", "CharHeightComplex"})
    properties->setPropertyValue(Ascii(name), css::uno::Any(size));
  // Wrapping could break a barcode's text over lines while the column is narrow, and columns are
  // widened only after this.
  properties->setPropertyValue("IsTextWrapped", css::uno::Any(false));
  properties->setPropertyValue("HoriJustify", css::uno::Any(css::table::CellHoriJustify_CENTER));
  // A number, CellVertJustify2, since LibreOffice 3.6.
  properties->setPropertyValue("VertJustify",
                               css::uno::Any(sal_Int32{css::table::CellVertJustify_CENTER}));
}

// Rows in runs of one height: one change each.
void ApplyRowHeights(const Reference<css::sheet::XSpreadsheet>& sheet,
                     const std::map<sal_Int32, long>& rowTwips) {
  // The map is ordered by row, so neighbours in it can be compared. Rows 3, 4 and 5 at 600 twips
  // and row 6 at 800 make two runs, 3 to 5 and 6; a gap in the row numbers also ends a run.
  for (auto run = rowTwips.begin(); run != rowTwips.end();) {
    auto end = std::next(run);
    sal_Int32 last = run->first;
    while (end != rowTwips.end() && end->first == last + 1 && end->second == run->second)
      last = (end++)->first;
    Reference<css::table::XColumnRowRange> range(
        sheet->getCellRangeByPosition(0, run->first, 0, last), UNO_QUERY_THROW);
    Reference<css::beans::XPropertySet>(range->getRows(), UNO_QUERY_THROW)
        ->setPropertyValue("Height", css::uno::Any(HundredthsOfMm(run->second)));
    run = end;
  }
}

void ApplyColumnWidths(const Reference<css::sheet::XSpreadsheet>& sheet,
                       const std::map<sal_Int32, double>& columnMm) {
  Reference<css::table::XColumnRowRange> all(sheet, UNO_QUERY_THROW);
  const Reference<css::table::XTableColumns> columns = all->getColumns();
  // Rounds up twice, first to whole twips and then to hundredths of a mm, so that Calc's rounding
  // does not make the column narrower than asked: 20 mm is 1133.86 twips, taken as 1134, which is
  // 2000.25 and is set as 2001.
  for (const auto& [column, mm] : columnMm) {
    Reference<css::beans::XPropertySet>(columns->getByIndex(column), UNO_QUERY_THROW)
        ->setPropertyValue("Width", css::uno::Any(static_cast<sal_Int32>(
                                        std::ceil(static_cast<double>(TwipsOfMm(mm)) * 127 / 72))));
  }
}

// Sum of the cell's left and right margins and indent, in 1/100 mm: 200, 100 and 50 give 350,
// which BarcodeCells turns into 3.5 mm. A property that is missing or holds no integer adds
// nothing.
sal_Int32 MarginsOf(const Reference<css::uno::XInterface>& cell) {
  Reference<css::beans::XPropertySet> properties(cell, UNO_QUERY);
  sal_Int32 total = 0;
  for (const char* name : {"ParaLeftMargin", "ParaRightMargin", "ParaIndent"}) {
    sal_Int32 value = 0;
    try {
      if (properties->getPropertyValue(Ascii(name)) >>= value) total += value;
    } catch (const css::uno::Exception&) {
    }
  }
  return total;
}

// A selected cell whose formula calls a barfont function.
struct BarcodeCell {
  const FunctionRow* function;
  css::table::CellAddress address;
  bool shown;     // not an error value: its text is a FontString
  OUString text;  // empty for an error value
  double marginsMm;
};

// Goes through the formula cells singly, so Run checks their number first. Formulas that call no
// barfont function are dropped; error cells are kept, because they still get the font and a row
// height.
std::vector<BarcodeCell> BarcodeCells(const Reference<css::sheet::XSheetCellRanges>& formulas) {
  std::vector<BarcodeCell> found;
  const Reference<css::container::XEnumeration> cells = formulas->getCells()->createEnumeration();
  while (cells->hasMoreElements()) {
    Reference<css::table::XCell> cell(cells->nextElement(), UNO_QUERY);
    if (!cell.is()) continue;
    const FunctionRow* function = format::FunctionInFormula(View(cell->getFormula()));
    if (function == nullptr) continue;
    BarcodeCell barcode{
        function,
        Reference<css::sheet::XCellAddressable>(cell, UNO_QUERY_THROW)->getCellAddress(),
        cell->getError() == 0,
        {},
        0};
    if (barcode.shown) {
      barcode.text = Reference<css::text::XText>(cell, UNO_QUERY_THROW)->getString();
      barcode.marginsMm = MarginsOf(cell) / 100.0;
    }
    found.push_back(std::move(barcode));
  }
  return found;
}

}  // namespace

FormatBarcode::FormatBarcode(Reference<css::uno::XComponentContext> context)
    : context_(std::move(context)) {}

void FormatBarcode::initialize(const css::uno::Sequence<css::uno::Any>& arguments) {
  for (const css::uno::Any& argument : arguments) {
    // An argument that is no frame is passed over, and with several frames the last one counts.
    // Without one, Run refuses.
    Reference<css::frame::XFrame> frame(argument, UNO_QUERY);
    if (frame.is()) frame_ = frame;
  }
}

Reference<css::frame::XDispatch> FormatBarcode::queryDispatch(const css::util::URL& url,
                                                              const OUString&, sal_Int32) {
  if (url.Complete.equalsAscii(kFormatCommand)) return this;
  return {};
}

css::uno::Sequence<Reference<css::frame::XDispatch>> FormatBarcode::queryDispatches(
    const css::uno::Sequence<css::frame::DispatchDescriptor>& requests) {
  css::uno::Sequence<Reference<css::frame::XDispatch>> dispatches(requests.getLength());
  auto* out = dispatches.getArray();
  for (sal_Int32 i = 0; i < requests.getLength(); ++i)
    out[i] = queryDispatch(requests[i].FeatureURL, requests[i].FrameName, requests[i].SearchFlags);
  return dispatches;
}

void FormatBarcode::dispatch(const css::util::URL& url,
                             const css::uno::Sequence<css::beans::PropertyValue>& arguments) {
  dispatchWithNotification(url, arguments, {});
}

void FormatBarcode::dispatchWithNotification(
    const css::util::URL& url, const css::uno::Sequence<css::beans::PropertyValue>& arguments,
    const Reference<css::frame::XDispatchResultListener>& listener) {
  Outcome outcome{false, {}};
  try {
    outcome = Run(arguments);
  } catch (const css::uno::Exception& error) {
    // An exception becomes a failed outcome, so the message box and the listener below still get
    // their word.
    outcome = {false, "Format Barcode failed: " + error.Message};
  }
  // The presence of one of the names decides, whatever its value, so a macro that passes Dialog as
  // true gets no message box. The texts Cancelled and Formatted compared below come from Run and
  // must change in both places.
  bool fromMenu = true;
  for (const css::beans::PropertyValue& argument : arguments)
    if (argument.Name == "Module" || argument.Name == "Magnification" || argument.Name == "Dialog")
      fromMenu = false;
  // From the menu, whatever did not format a cell is said; Cancel needs no word.
  if (fromMenu && outcome.message != "Cancelled" && !outcome.message.startsWith("Formatted"))
    Tell(outcome.message);
  if (listener.is()) {
    css::frame::DispatchResultEvent event;
    event.Source = static_cast<cppu::OWeakObject*>(this);
    event.State = outcome.done ? css::frame::DispatchResultState::SUCCESS
                               : css::frame::DispatchResultState::FAILURE;
    event.Result <<= outcome.message;
    listener->dispatchFinished(event);
  }
  (void)url;
}

// The command is always enabled, so its state is told once, at once, and the listener is not kept.
void FormatBarcode::addStatusListener(const Reference<css::frame::XStatusListener>& listener,
                                      const css::util::URL& url) {
  if (!listener.is()) return;
  css::frame::FeatureStateEvent state;
  state.Source = static_cast<cppu::OWeakObject*>(this);
  state.FeatureURL = url;
  state.IsEnabled = true;
  listener->statusChanged(state);
}

// Nothing to do, as addStatusListener keeps no listener.
void FormatBarcode::removeStatusListener(const Reference<css::frame::XStatusListener>&,
                                         const css::util::URL&) {}

void FormatBarcode::Tell(const OUString& message) {
  // A box that cannot be shown is dropped silently, so that dispatchWithNotification goes on to
  // its listener.
  try {
    if (!frame_.is()) return;
    Reference<css::awt::XWindowPeer> parent(frame_->getContainerWindow(), UNO_QUERY);
    Reference<css::awt::XMessageBoxFactory> factory(css::awt::Toolkit::create(context_),
                                                    UNO_QUERY_THROW);
    factory
        ->createMessageBox(parent, css::awt::MessageBoxType_INFOBOX,
                           css::awt::MessageBoxButtons::BUTTONS_OK, "Format Barcode", message)
        ->execute();
  } catch (const css::uno::Exception&) {
  }
}

FormatBarcode::Outcome FormatBarcode::Run(
    const css::uno::Sequence<css::beans::PropertyValue>& arguments) {
  format::PrintSize size;
  bool dialog = true;
  for (const css::beans::PropertyValue& argument : arguments) {
    if (argument.Name == "Dialog") {
      if (!(argument.Value >>= dialog)) return {false, "Dialog must be true or false"};
      continue;
    }
    std::optional<double>* field = argument.Name == "Module"          ? &size.moduleMm
                                   : argument.Name == "Magnification" ? &size.magnificationPercent
                                                                      : nullptr;
    if (field == nullptr) continue;  // the framework's own, such as Referer
    double value = 0;
    // Extraction widens smaller number types, so an integer 1 is taken as 1.0; a string is
    // refused.
    if (!(argument.Value >>= value)) return {false, argument.Name + " must be a number"};
    *field = value;
    dialog = false;
  }
  if (const char* refusal = format::PrintSizeRefusal(size)) return {false, Ascii(refusal)};

  if (!frame_.is()) return {false, "Format Barcode has no document window"};
  const Reference<css::frame::XController> controller = frame_->getController();
  const Reference<css::frame::XModel> model =
      controller.is() ? controller->getModel() : Reference<css::frame::XModel>();
  Reference<css::sheet::XSpreadsheetView> view(controller, UNO_QUERY);
  if (!Reference<css::sheet::XSpreadsheetDocument>(model, UNO_QUERY).is() || !view.is())
    return {false, "Format Barcode works on the cells of a spreadsheet"};
  const Reference<css::sheet::XSpreadsheet> sheet = view->getActiveSheet();
  if (Reference<css::util::XProtectable>(sheet, UNO_QUERY_THROW)->isProtected())
    return {false, "The sheet is protected: Format Barcode changed nothing"};
  // A cell, a range and a multiple selection all offer this query; a selected drawing object does
  // not and leaves the reference empty.
  Reference<css::sheet::XCellRangesQuery> selection(
      Reference<css::view::XSelectionSupplier>(controller, UNO_QUERY_THROW)->getSelection(),
      UNO_QUERY);
  if (!selection.is()) return {false, "Select the barcode cells first"};

  const Reference<css::sheet::XSheetCellRanges> formulas =
      selection->queryContentCells(css::sheet::CellFlags::FORMULA);
  // Counts from the range corners, without visiting cells: columns 1 to 2 and rows 1 to 10 make 2
  // times 10, 20. The first factor is 64 bits wide because a whole sheet would overflow 32.
  sal_Int64 formulaCells = 0;
  for (const css::table::CellRangeAddress& range : formulas->getRangeAddresses())
    formulaCells +=
        sal_Int64{range.EndColumn - range.StartColumn + 1} * (range.EndRow - range.StartRow + 1);
  if (formulaCells > kMaxFormulaCells)
    return {false, "The selection holds " + OUString::number(formulaCells) +
                       " formulas; Format Barcode formats at most " +
                       OUString::number(kMaxFormulaCells) + " at a time"};

  std::vector<BarcodeCell> found = BarcodeCells(formulas);
  // Nothing to format counts as done, not as failure, yet its text does not start with Formatted,
  // so the menu user is told.
  if (found.empty()) return {true, "No selected cell calls a barfont function"};
  if (dialog) {
    std::vector<const FunctionRow*> functions;
    for (const BarcodeCell& cell : found)
      if (std::find(functions.begin(), functions.end(), cell.function) == functions.end())
        functions.push_back(cell.function);
    if (!AskPrintSize(context_, functions, size)) return {false, "Cancelled"};
    // The dialog only displays a refusal and can still be accepted with it, so the values are
    // checked again.
    if (const char* refusal = format::PrintSizeRefusal(size)) return {false, Ascii(refusal)};
  }

  // Every barcode cell's format, and what its row and column need.
  std::map<const FunctionRow*, format::CellFormat> formats;
  std::map<std::tuple<const glyphs::Family*, double>, FontGroup> groups;
  std::map<sal_Int32, long> rowTwips;
  std::map<sal_Int32, double> columnMm;
  for (const BarcodeCell& cell : found) {
    const format::CellFormat& cellFormat =
        formats.try_emplace(cell.function, format::FormatOf(*cell.function, size)).first->second;
    FontGroup& group =
        groups.try_emplace({cellFormat.family, cellFormat.fontPoints}, FontGroup{&cellFormat, {}})
            .first->second;
    const css::table::CellAddress& address = cell.address;
    group.cells.push_back(
        {address.Sheet, address.Column, address.Row, address.Column, address.Row});
    // An error value has no barcode to measure: a column with nothing else is not entered in
    // columnMm and keeps its width.
    if (cell.shown) {
      const double mm = format::BarcodeWidthMm(cellFormat, View(cell.text)) + cell.marginsMm;
      double& widest = columnMm[address.Column];
      widest = std::max(widest, mm);
    }
    // Rows keep the tallest need of their cells: 600 and 850 twips leave 850. Error cells take
    // part with an empty text.
    long& twips = rowTwips[address.Row];
    twips = std::max(twips, format::RowTwips(cellFormat, format::LinesOf(View(cell.text))));
  }

  // Locals are destroyed in reverse order: the undo context closes first, then the views are
  // unlocked, also when a change below throws.
  const LockedControllers locked(model);
  const UndoStep undo(model, "Format Barcode");
  const Reference<css::lang::XMultiServiceFactory> factory(model, UNO_QUERY_THROW);
  // The rows first: a row of optimal height that took the font's height
  // first would come back at that height, not its own, on undo.
  ApplyRowHeights(sheet, rowTwips);
  for (const auto& [key, group] : groups) ApplyFont(factory, group);
  ApplyColumnWidths(sheet, columnMm);
  return {true,
          "Formatted " + OUString::number(static_cast<sal_Int64>(found.size())) + " barcode cells"};
}

OUString FormatBarcode::getImplementationName() { return Ascii(kFormatHandlerName); }

sal_Bool FormatBarcode::supportsService(const OUString& service) {
  return cppu::supportsService(this, service);
}

css::uno::Sequence<OUString> FormatBarcode::getSupportedServiceNames() { return ServiceNames(); }

css::uno::Sequence<OUString> FormatBarcode::ServiceNames() {
  const OUString name = Ascii("com.sun.star.frame.ProtocolHandler");
  return css::uno::Sequence<OUString>(&name, 1);
}

}  // namespace barfont::extension
