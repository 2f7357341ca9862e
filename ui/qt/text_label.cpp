// The text label and its accessible interface.
#include "ui/qt/text_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

#include <algorithm>

#include "ui/qt/accessible_factory.h"
#include "ui/qt/accessible_roles.h"
namespace trisym::qt {

namespace {

// The label's text, its lines split at each line break (the break belongs
// to the line it ends), placed as the label draws them: from the top left
// of its contents, one line spacing apart.
class AccessibleTextLabel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleTextLabel(TextLabel* label)
        : QAccessibleWidget(label, QtRoleOf(ui::AccessibleRole::StaticText)) {}

    // The cast matters: with two base classes the text interface sits at its own address inside
    // the object, and a void pointer to the whole object would be read wrongly by Qt.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // The accessible name is the whole label text, line breaks included; the other kinds are left
    // to the base class.
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return label()->text();
        }
        return QAccessibleWidget::text(kind);
    }

    [[nodiscard]] QString text(int startOffset, int endOffset) const override {
        return all().mid(startOffset, endOffset - startOffset);
    }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(all().size()); }

    // Handles lines only; the other boundaries go to Qt's default. In "ab\ncd" offset 2, the break
    // itself, gives 0 to 3 ("ab\n"), and offset 4 gives 3 to 5 ("cd").
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                       int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        }
        const QString& text = all();
        const auto at = std::clamp<qsizetype>(offset, 0, text.size());
        // Searching from at - 1 keeps a break with the line it ends. Zero needs its own case,
        // because lastIndexOf takes -1 as the last character and would search the whole text.
        const qsizetype start = at == 0 ? 0 : text.lastIndexOf(u'\n', at - 1) + 1;
        const qsizetype lineBreak = text.indexOf(u'\n', start);
        const qsizetype end = lineBreak < 0 ? text.size() : lineBreak + 1;
        *startOffset = static_cast<int>(start);
        *endOffset = static_cast<int>(end);
        return text.mid(start, end - start);
    }

    [[nodiscard]] QRect characterRect(int offset) const override {
        const QString& text = all();
        if (offset < 0 || offset >= text.size()) {
            return {};
        }
        // For offset 4 in "ab\ncd" start is 3 and one break lies before it, so the rectangle is
        // one line spacing down and the advance of "c" to the right.
        const qsizetype start = offset == 0 ? 0 : text.lastIndexOf(u'\n', offset - 1) + 1;
        const auto line = static_cast<int>(text.left(start).count(u'\n'));
        const QFontMetrics metrics(label()->font());
        const QPoint origin = label()->contentsRect().topLeft();
        const QRect local(origin.x() + metrics.horizontalAdvance(text.mid(start, offset - start)),
                          origin.y() + line * metrics.lineSpacing(), metrics.horizontalAdvance(text.at(offset)),
                          metrics.height());
        return {label()->mapToGlobal(local.topLeft()), local.size()};
    }

    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
        const QString& text = all();
        const QFontMetrics metrics(label()->font());
        const QPoint local = label()->mapFromGlobal(point) - label()->contentsRect().topLeft();
        if (local.y() < 0 || local.x() < 0) {
            return -1;
        }
        qsizetype start = 0;
        // Skips one break for each full line spacing above the point; running out of breaks means
        // the point is below the last line.
        for (int line = local.y() / metrics.lineSpacing(); line > 0; --line) {
            start = text.indexOf(u'\n', start);
            if (start < 0) {
                return -1;
            }
            ++start;
        }
        for (qsizetype at = start; at < text.size() && text.at(at) != u'\n'; ++at) {
            // The first character whose right edge lies beyond the point is the one hit. The whole
            // run from the line's start is measured, as in characterRect, so kerning counts the
            // same way in both. A point past the line's end falls through to -1.
            if (metrics.horizontalAdvance(text.mid(start, at - start + 1)) > local.x()) {
                return static_cast<int>(at);
            }
        }
        return -1;
    }

    // Nothing to select and no caret in a label.
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    [[nodiscard]] int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    [[nodiscard]] QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    [[nodiscard]] QLabel* label() const { return static_cast<QLabel*>(widget()); }
    // Copies the label's text afresh on each call, so offsets are checked against the current
    // text. The reference is to text_, which the next call overwrites.
    [[nodiscard]] const QString& all() const {
        text_ = label()->text();
        return text_;
    }

    mutable QString text_;
};

}  // namespace

TextLabel::TextLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    InstallAccessibleFactory<TextLabel, AccessibleTextLabel>();
    // Plain text without wrapping keeps the drawn lines the same as those split at "\n", which the
    // line and position methods above count on.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

}  // namespace trisym::qt
