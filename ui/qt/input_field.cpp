// The edit field and its pastes.
#include "ui/qt/input_field.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <memory>
#include <string_view>

#include "ui/shared/pasted_text.h"

namespace trisym::qt {

// Routes pastes by key, context menu and middle button through PasteFrom, which works out the
// room, cuts the text with FirstLine and inserts it. A drop is cut inside a copied event that
// QLineEdit then handles, and the outcome is written back to the original. Other keys, other
// buttons and drops without text go to QLineEdit unchanged.
InputField::InputField(QWidget* parent) : QLineEdit(parent) {}

QString InputField::FirstLine(const QString& text, qsizetype room) {
    const std::u16string_view units(QStringView(text).utf16(), static_cast<std::size_t>(text.size()));
    // A negative room becomes 0 first, since the unsigned cast would turn -1 into a huge limit.
    return text.left(
        static_cast<qsizetype>(ui::PastedLength(units, static_cast<std::size_t>(std::max<qsizetype>(room, 0)))));
}

void InputField::PasteFrom(QClipboard::Mode mode) {
    if (isReadOnly()) {
        return;
    }
    // The selection is replaced, so its length is room too.
    const qsizetype room = maxLength() - text().size() + selectedText().size();
    // With a limit of 10, 8 characters present and 3 of them selected, room is 5.
    const QString pasted = FirstLine(QGuiApplication::clipboard()->text(mode), room);
    // Inserting an empty text still deletes the selection, so the insert is skipped only when
    // nothing is selected either.
    if (!pasted.isEmpty() || hasSelectedText()) {
        insert(pasted);
    }
}

void InputField::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void InputField::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // QLineEdit's own Paste item, known by its text in whatever language.
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text() == paste || action->text().startsWith(paste + QLatin1Char('\t'))) {
            action->setObjectName(QStringLiteral("edit-paste"));
            // Has to come before the connect: after it, the new connection would be dropped too,
            // and without it both pastes would run.
            action->disconnect(this);
            connect(action, &QAction::triggered, this, [this] { PasteFrom(QClipboard::Clipboard); });
        }
    }
    menu->exec(event->globalPos());
}

void InputField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        !isReadOnly() && rect().contains(event->position().toPoint())) {
        // Keeps the selected text, which insert() would otherwise replace and PasteFrom would
        // count as room.
        deselect();
        PasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void InputField::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    if (dropped == nullptr || !dropped->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // A drop does not replace the selection.
    QMimeData cut;
    cut.setText(FirstLine(dropped->text(), maxLength() - text().size()));
    QDropEvent copy(event->position(), event->possibleActions(), &cut, event->buttons(), event->modifiers(),
                    event->type());
    copy.setDropAction(event->proposedAction());
    QLineEdit::dropEvent(&copy);
    // The drag learns its result from the original event, not from the copy.
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
}

}  // namespace trisym::qt
