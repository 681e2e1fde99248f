#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace avatar {

// Up to two upper-case initials from the first and last name; the first
// letter of the e-mail address when both are empty; "?" when that is too.
// The caller hands over the account's texts: the kit knows no account.
QString computeInitials(const QString &firstname, const QString &lastname, const QString &email);

// A circular badge of logical side `size` in the current accent with the
// initials centred in `textOnAccent`.
QPixmap initialsPixmap(const QString &initials, int size);

// The image scaled to cover a circle of logical side `size`.
QPixmap circleCroppedPixmap(const QImage &image, int size);

} // namespace avatar
