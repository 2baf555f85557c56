#pragma once

#include "support/MarlioSimProcess.h"

#include <gtest/gtest.h>

// A test suite that shares one real marlio-sim, started before its first test and stopped after
// its last.
class SimTestSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_sim = new MarlioSimProcess;
        ASSERT_TRUE(s_sim->start()) << s_sim->lastOutput().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_sim;
        s_sim = nullptr;
    }

    static inline MarlioSimProcess* s_sim = nullptr;
};
