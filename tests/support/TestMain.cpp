// The test program's entry point: the game's content is registered once, as the game's own main
// does, so tests can load the real scenes and templates.
#include <gtest/gtest.h>

#include "content/Content.h"

int main(int argc, char** argv) {
    content::RegisterContent();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
