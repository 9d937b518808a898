#include <cstdlib>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "core/heap.h"

/// Measuring text takes an application, though no display.
int main(int argc, char** argv) {
    tavolin::KeepFreedMemory();
    benchmark::Initialize(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
