// SPDX-License-Identifier: MIT
// Renders each program's window, in the state that its facts give for its picture, to <program>.png,
// with its layout (each control's place and what it shows) in <program>.layout, and what draws them
// here (the Qt release and a digest of its glyphs) in pictures.system.
//
//   form_pictures <directory>          writes them there
//   form_pictures --check <directory>  renders them into a temporary directory and compares them
//                                      with those in <directory>, naming each one that differs: the
//                                      layouts everywhere, the pictures where they are drawn as
//                                      where they were made

#include "form_host/form_window.h"
#include "form_host/testing/clock.h"
#include "form_host/testing/program_facts.h"
#include "form_host/testing/recording.h"
#include "form_host/testing/testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <iostream>
#include <string_view>

using namespace form_host;

namespace {

struct Rendered
{
    QImage picture;
    QString layout;
};

// What a control shows, as far as its kind has a text, a state or a value.
QString shown_by(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text() + (button->isChecked() ? " (checked)" : "");
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        return frame->title();
    if (const auto* field = qobject_cast<const QLineEdit*>(&control))
        return field->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->currentText();
    if (const auto* bar = qobject_cast<const QScrollBar*>(&control))
        return QString::number(bar->value());
    if (const auto* list = qobject_cast<const QListWidget*>(&control)) {
        QStringList items;
        for (int row = 0; row < list->count(); ++row)
            items << (row == list->currentRow() ? '[' + list->item(row)->text() + ']'
                                                : list->item(row)->text());
        return items.join(' ');
    }
    return {};
}

// The window's size and printed lines, then each named control's place, visibility and what it shows.
QString layout_of(QWidget& window)
{
    QString layout = QString("%1 %2x%3\n").arg(window.windowTitle()).arg(window.width()).arg(window.height());
    if (const auto* form = dynamic_cast<const FormWindow*>(&window))
        for (const QString& line : form->printed())
            layout += "printed " + line + '\n';
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith("qt_"))
            continue;
        const QRect place = control->geometry();
        layout += QString("%1 %2,%3 %4x%5%6 %7\n")
                      .arg(control->objectName())
                      .arg(place.x())
                      .arg(place.y())
                      .arg(place.width())
                      .arg(place.height())
                      .arg(control->isVisible() ? "" : " hidden")
                      .arg(shown_by(*control));
    }
    return layout;
}

Rendered render(const testing::ProgramFacts& facts)
{
    testing::StartedForm form(facts.program, testing::fixed_clock, testing::Ticks::Delivered);
    facts.picture(form.host(), form.services());
    return {form.window().grab().toImage().convertToFormat(QImage::Format_ARGB32), layout_of(form.window())};
}

// The Qt release, whose style draws the controls, and a digest of a line of the forms' text as the
// font stack draws it: where either differs from where the pictures were made, frames, edges and
// glyphs move by a pixel or two.
QByteArray drawing_system()
{
    QImage sample(400, 40, QImage::Format_ARGB32);
    sample.fill(Qt::white);
    QPainter painter(&sample);
    painter.setFont(QApplication::font());
    painter.drawText(sample.rect(), Qt::AlignCenter, "Print To MsgBox 1:05:09 PM 98.6 Eng Med");
    painter.end();
    const QByteArray glyphs =
        QCryptographicHash::hash(
            QByteArrayView(sample.constBits(), static_cast<qsizetype>(sample.sizeInBytes())),
            QCryptographicHash::Sha256)
            .toHex();
    return "Qt " + QByteArray(qVersion()) + ", glyphs " + glyphs;
}

QByteArray contents_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// The same pictures on every machine: the offscreen platform at scale 1 without the desktop's
// theme, only the fonts that scripts/setup installs, and a text cursor that does not blink.
void fix_conditions()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", PICTURE_FONTS);
    for (const char* variable : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
                                 "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING"})
        qunsetenv(variable);
}

QString picture_name(const Program& program)
{
    return QString::fromUtf8(program.name.data(), static_cast<qsizetype>(program.name.size())) + ".png";
}

} // namespace

int main(int argc, char** argv)
{
    const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::cerr << "usage: form_pictures [--check] <directory>\n";
        return 2;
    }
    fix_conditions();
    QApplication application(argc, argv);
    QApplication::setCursorFlashTime(0);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    const QDir committed(QString::fromLocal8Bit(argv[argc - 1]));
    QTemporaryDir fresh;
    const QDir out = check ? QDir(fresh.path()) : committed;
    if (!out.exists() || (check && !fresh.isValid())) {
        std::cerr << "form_pictures: no directory " << out.path().toStdString() << '\n';
        return 2;
    }
    const QString system_name = "pictures.system";
    const QByteArray system = drawing_system();
    const bool drawn_alike = contents_of(committed.filePath(system_name)).trimmed() == system;
    if (!write(out.filePath(system_name), system + '\n')) {
        std::cerr << "form_pictures: cannot write " << out.filePath(system_name).toStdString() << '\n';
        return 2;
    }
    if (check && !drawn_alike)
        std::cout << "The pictures were drawn by another Qt or font stack: only the layouts are compared.\n";
    int stale = 0;
    for (const testing::ProgramFacts* facts : testing::registered_programs()) {
        const QString name = picture_name(facts->program);
        const QString layout_name = QString(name).replace(".png", ".layout");
        const Rendered rendered = render(*facts);
        if (!rendered.picture.save(out.filePath(name)) ||
            !write(out.filePath(layout_name), rendered.layout.toUtf8())) {
            std::cerr << "form_pictures: cannot write " << out.filePath(name).toStdString() << '\n';
            return 2;
        }
        const QString old = committed.filePath(name);
        const bool alike =
            contents_of(committed.filePath(layout_name)) == rendered.layout.toUtf8() &&
            (!drawn_alike || QImage(old).convertToFormat(QImage::Format_ARGB32) == rendered.picture);
        if (check && !alike) {
            std::cerr << old.toStdString() << (QFile::exists(old) ? " is stale" : " is missing")
                      << ": the window now looks like " << out.filePath(name).toStdString() << " and "
                      << out.filePath(layout_name).toStdString() << '\n';
            ++stale;
        }
    }
    if (stale > 0) {
        fresh.setAutoRemove(false);
        std::cerr << "Renew the pictures with docs/render_pictures, look at them and commit them.\n";
        return 1;
    }
    return 0;
}
