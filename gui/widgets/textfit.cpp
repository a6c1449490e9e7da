#include "textfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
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
        Placed p{child, child->geometry()};
        p.grow = std::max(0, TextFit::neededWidth(child) - child->width());
        placed << p;
    }
    std::sort(placed.begin(), placed.end(),
              [](const Placed &a, const Placed &b) { return a.before.x() < b.before.x(); });
    for (int i = 0; i < placed.size(); ++i) {
        Placed &right = placed[i];
        for (int j = 0; j < i; ++j) {
            const Placed &left = placed[j];
            if (left.before.right() >= right.before.left() ||
                !overlapVertically(left.before, right.before))
                continue;
            const int gap = std::min(MinimumGap, right.before.left() - left.before.right() - 1);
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
    // The container grows by what its contents reach past where they
    // reached, keeping the margin the form gave them.
    const int growth = contentsRight - formRight;
    if (growth <= 0)
        return;
    const int needed = container->width() + growth;
    if (container->minimumWidth() == container->maximumWidth())
        container->setFixedWidth(needed);
    else if (container->parentWidget() && container->parentWidget()->layout())
        container->setMinimumWidth(needed); // the parent's layout sizes it (a central widget)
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
    // A laid-out window whose wrapped texts need more lines than its drawn
    // height holds grows downwards.
    if (top->layout() && top->hasHeightForWidth()) {
        const int height = top->heightForWidth(top->width());
        if (height > top->height())
            top->resize(top->width(), height);
    }
}
