#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "calc/flue_gas.hpp"
#include "forms/form.hpp"

namespace window {

// The fuel number, 1 to 4: set to 1 when the window is created, afterwards only by "Berechnen".
extern std::uint8_t INDEX;

// The calculator window. Its behaviour is its event handlers, wired by name in Form1.ui.
class TForm1 : public forms::Form {
public:
    void Form1Create();
    void Button1Click();
    void Button2Click();
    void CheckBox1Change();
    void CheckBox2Change();
    void CheckBox3Change();
    void CheckBox4Change();

protected:
    std::function<void()> handler(std::string_view name) override;

private:
    double readEdit(std::string_view name) const;
    bool isChecked(std::uint8_t fuel) const;
    std::uint8_t checkedFuel() const;
    void chooseFuel(std::uint8_t fuel);
    void showResult(std::uint8_t fuel, const calc::Loss& result);
};

}  // namespace window
