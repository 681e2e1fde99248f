# Queues window-system input events to show that painting leaves user input alone.
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::GuiPrivate)
