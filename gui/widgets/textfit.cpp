#include "textfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QWidget>

#include <algorithm>

namespace
{

// Siblings that stood further apart keep at least this much between them.
constexpr int MinimumGap = 6;

bool overlapVertically(const QRect &a, const QRect &b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

QList<QWidget *> placedChildren(QWidget *parent)
{
    QList<QWidget *> children;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow() && !w->isHidden())
            children << w;
    }
    return children;
}

// A container the forms place widgets in; Qt's compound widgets (tables,
// combo boxes, bars) arrange their own parts.
bool isForm(const QWidget *w)
{
    const QMetaObject *type = w->metaObject();
    return type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject ||
           qobject_cast<const QGroupBox *>(w);
}

// Fits the children of one container, the containers inside it first.
void fitChildren(QWidget *container)
{
    const QList<QWidget *> children = placedChildren(container);
    // Where the form put them, before the containers among them grow.
    QHash<QWidget *, QRect> drawn;
    for (QWidget *child : children)
        drawn.insert(child, child->geometry());
    for (QWidget *child : children)
        if (!child->layout() && isForm(child))
            fitChildren(child);
    if (container->layout())
        return;

    // Widths first, from the original places; then each widget moves right as
    // far as the grown widgets to its left require, in order of position.
    struct Placed {
        QWidget *w;
        QRect before;
        int grow = 0;
        int shift = 0;
    };
    QVector<Placed> placed;
    for (QWidget *child : children) {
        Placed p{child, drawn.value(child)};
        p.grow = std::max(child->width(), TextFit::neededWidth(child)) - p.before.width();
        placed << p;
    }
    std::sort(placed.begin(), placed.end(),
              [](const Placed &a, const Placed &b) { return a.before.x() < b.before.x(); });
    for (int i = 0; i < placed.size(); ++i) {
        Placed &right = placed[i];
        for (int j = 0; j < i; ++j) {
            const Placed &left = placed[j];
            // Left of it, where the form may let the two touch or share a
            // pixel column.
            if (left.before.left() >= right.before.left() ||
                left.before.right() > right.before.left() + 1 ||
                !overlapVertically(left.before, right.before))
                continue;
            const int gap =
                std::clamp(right.before.left() - left.before.right() - 1, 0, MinimumGap);
            const int leftEnd = left.before.right() + left.shift + left.grow;
            right.shift = std::max(right.shift, leftEnd + 1 + gap - right.before.left());
        }
    }
    int contentsRight = 0;
    int formRight = 0;
    for (const Placed &p : placed) {
        if (p.grow || p.shift)
            p.w->setGeometry(p.before.x() + p.shift, p.before.y(), p.before.width() + p.grow,
                             p.before.height());
        contentsRight = std::max(contentsRight, p.w->geometry().right());
        formRight = std::max(formRight, p.before.right());
    }
    // The container grows when its contents reach into the margin the form
    // left right of them, keeping a little of it. A central widget is laid
    // out by its window: until shown, the window's width is its width.
    const bool laidOut =
        !container->isWindow() && container->parentWidget() && container->parentWidget()->layout();
    const int width = laidOut ? std::max(container->width(), container->parentWidget()->width())
                              : container->width();
    if (contentsRight <= formRight)
        return;
    const int margin = std::clamp(width - 1 - formRight, 0, MinimumGap);
    const int needed = contentsRight + 1 + margin;
    if (needed <= width)
        return;
    if (container->minimumWidth() == container->maximumWidth())
        container->setFixedWidth(needed);
    else if (laidOut)
        container->setMinimumWidth(needed);
    else
        container->resize(needed, container->height());
}

} // namespace

int TextFit::neededWidth(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->wordWrap() || label->text().isEmpty())
            return 0;
        return label->sizeHint().width();
    }
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return static_cast<const QAbstractButton *>(w)->text().isEmpty() ? 0
                                                                         : w->sizeHint().width();
    if (auto *button = qobject_cast<const QPushButton *>(w)) {
        if (button->text().isEmpty())
            return 0;
        const QString shown = QString(button->text()).remove(QLatin1Char('&'));
        // Four pixels either side of the text: the style's own margins are
        // wider than the forms' buttons leave for their texts.
        const int margins = 8;
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return button->fontMetrics().horizontalAdvance(shown) + margins + icon;
    }
    if (auto *group = qobject_cast<const QGroupBox *>(w)) {
        if (group->title().isEmpty())
            return 0;
        // The title, the frame's indent either side of it, and a check box.
        const int check = group->isCheckable() ? 20 : 0;
        return group->fontMetrics().horizontalAdvance(group->title()) + 2 * 8 + check;
    }
    // A panel laid out inside its fixed place: what its layout cannot squeeze.
    if (w->layout())
        return w->minimumSizeHint().width();
    return 0;
}

void TextFit::fit(QWidget *top)
{
    fitChildren(top);
    // Column titles: a section widens to its title (and the sort mark where
    // the table sorts).
    for (QTableView *table : top->findChildren<QTableView *>()) {
        QHeaderView *header = table->horizontalHeader();
        if (!table->model())
            continue;
        const int mark = table->isSortingEnabled() ? 16 : 0;
        for (int c = 0; c < header->count(); ++c) {
            const QString title = table->model()->headerData(c, Qt::Horizontal).toString();
            const int needed = header->fontMetrics().horizontalAdvance(title) + 8 + mark;
            if (needed > header->sectionSize(c) && !header->isSectionHidden(c))
                header->resizeSection(c, needed);
        }
    }
    // A laid-out window whose wrapped texts need more lines than its drawn
    // height holds grows downwards.
    if (top->layout() && top->hasHeightForWidth()) {
        const int height = top->heightForWidth(top->width());
        if (height > top->height())
            top->resize(top->width(), height);
    }
}
