#include "forms/mainpage.h"

#include "ui_MainPage.h"

MainPage::MainPage(QWidget* parent) : PageWidget(parent, Build::WhenNeeded) {}

MainPage::~MainPage() = default;
