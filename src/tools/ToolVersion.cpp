/*
 * Both macros must be string literals, as they are joined at compile time.
 */
#include "tools/ToolVersion.h"

std::string toolVersionText() {
    return "quillora-tools " QUILLORA_VERSION "\n"
           "cipher key fingerprint " QUILLORA_CIPHER_KEY_FINGERPRINT "\n";
}
