# The behaviour with which records of version 5 are captured and replayed. Stored records rely on these values.
UNIFIED_SIZE_OF_TEXT = 1
NEW_FRAME_LAYOUT = 1
NEW_LABEL_LAYOUT = 1
NEW_COMBO_LAYOUT = 1
NO_FLICKERING = 1
NEW_EDITOR_LAYOUT = 1
