#include "window/tform1.hpp"

#include <array>

#include "calc/flue_gas.hpp"
#include "forms/handler_table.hpp"

namespace window {

std::uint8_t INDEX = 0;

namespace {

using forms::Handler;

constexpr std::array<Handler<TForm1>, 7> kHandlers{{
    {"Form1Create", &TForm1::Form1Create},
    {"Button1Click", &TForm1::Button1Click},
    {"Button2Click", &TForm1::Button2Click},
    {"CheckBox1Change", &TForm1::CheckBox1Change},
    {"CheckBox2Change", &TForm1::CheckBox2Change},
    {"CheckBox3Change", &TForm1::CheckBox3Change},
    {"CheckBox4Change", &TForm1::CheckBox4Change},
}};

}  // namespace

std::function<void()> TForm1::handler(std::string_view name) {
    return forms::bindHandler<TForm1>(*this, kHandlers, name);
}

void TForm1::Form1Create() {
    INDEX = 1;
    calc::fillFuelTable();
    gtk_toggle_button_set_active(checkBox("CheckBox1"), TRUE);
}

void TForm1::Button1Click() {}

void TForm1::Button2Click() {
    close();
}

void TForm1::CheckBox1Change() {}
void TForm1::CheckBox2Change() {}
void TForm1::CheckBox3Change() {}
void TForm1::CheckBox4Change() {}

}  // namespace window
