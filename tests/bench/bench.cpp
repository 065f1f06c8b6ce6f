#include "support/gui.h"

#include <benchmark/benchmark.h>

namespace {

QtMessageHandler qtsOwn = nullptr;

/// The offscreen platform cannot raise a window, and says so each time one is raised: hundreds of
/// lines between the figures. Every other message goes on as before.
void withoutRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message == "This plugin does not support raise()")
        return;
    qtsOwn(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    const auto application = support::makeApplication(argc, argv);
    qtsOwn = qInstallMessageHandler(withoutRaiseWarnings);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
