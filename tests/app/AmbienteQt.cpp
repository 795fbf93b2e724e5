// A aplicação Qt dos testes de janelas (uma por processo, plataforma offscreen).
#include <QApplication>
#include <gtest/gtest.h>

namespace {

class AmbienteQt : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Offscreen is set only when no platform was given, so a caller's choice wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static because QApplication keeps references to argc and argv for its whole lifetime.
        static int argc = 1;
        static char nome[] = "teste_app";
        static char* argv[] = {nome, nullptr};
        // m_app stays null when an application already exists, so TearDown deletes only the one
        // created here.
        if (!QApplication::instance())
            m_app = new QApplication(argc, argv);
        QApplication::setApplicationName(QStringLiteral("TCM-BA"));
    }
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

private:
    QApplication* m_app = nullptr;
};

// Registered during static initialization, before main runs the tests; gtest takes ownership of
// the environment.
[[maybe_unused]] auto* const g_ambiente = ::testing::AddGlobalTestEnvironment(new AmbienteQt);

} // namespace
