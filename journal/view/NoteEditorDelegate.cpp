#include "NoteEditorDelegate.h"

#include <QLineEdit>
#include <QValidator>
#include <limits>

#include "NoteText.h"

namespace {

// Takes any text of at most CNoteText::kMaxCharacters characters (code points, as the journal
// counts them), and none longer: the line edit then keeps the text it had.
class CNoteLengthValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*position*/) const override {
        const auto characters = static_cast<std::size_t>(input.size() - SurrogatePairs(input));
        return characters <= CNoteText::kMaxCharacters ? Acceptable : Invalid;
    }

private:
    static qsizetype SurrogatePairs(const QString& text) {
        return std::count_if(text.begin(), text.end(), [](QChar c) { return c.isHighSurrogate(); });
    }
};

}  // namespace

QWidget* CNoteEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor); line != nullptr) {
        line->setMaxLength(std::numeric_limits<int>::max());
        line->setValidator(new CNoteLengthValidator(line));
        line->setToolTip(tr("A note holds at most %1 characters").arg(CNoteText::kMaxCharacters));
    }
    return editor;
}
