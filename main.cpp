#include <cstdio>

#include "forms/application.hpp"
#include "window/form1_description.hpp"
#include "window/tform1.hpp"

int main(int argc, char** argv) {
    forms::Application application(argc, argv);
    application.registerClass<window::TForm1>("TForm1", window::form1Description);
    return application.run("TForm1", stderr);
}
