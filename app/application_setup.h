// What every process showing these windows sets up first: identity, style and font names.
#pragma once

void setUpApplication();
