#pragma once

#include <QStringList>
#include <memory>

namespace platform {
class Platform;
}
class TForm1;
class TAbout;
class TForm2;
class TMessia;

// The program's windows: the main window (its creation handler runs inside), then Messia, hidden; About and
// Form2 are made hidden when they are first asked for. They live until the set is destroyed.
struct ProgramWindows
{
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TAbout> About;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TMessia> Messia;

    ProgramWindows(platform::Platform& platform, const QStringList& arguments);
    ~ProgramWindows();
    // The main window's makers of About and Form2 hold on to this set.
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;
};
