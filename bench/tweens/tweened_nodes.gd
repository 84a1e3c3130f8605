# The scene of the benchmark TweenedNodes, for Godot 3: NODES small controls, a thousand to a parent, each moved back
# and forth for ever by a tween of its own. After WARM_UP frames, prints the mean time of the next FRAMES whole frames,
# in microseconds.
#
#     NODES=1000 WARM_UP=60 FRAMES=600 godot3-server --fixed-fps 60 --no-window -s tweened_nodes.gd
extends SceneTree

var warm_up = int(OS.get_environment("WARM_UP"))
var frames = int(OS.get_environment("FRAMES"))
var counted = -1
var start = 0


func _init():
	var top = Control.new()
	root.add_child(top)
	var parent
	for i in int(OS.get_environment("NODES")):
		# A thousand to a parent: Godot takes time that grows with the siblings to add a child.
		if i % 1000 == 0:
			parent = Control.new()
			top.add_child(parent)
		var node = ColorRect.new()
		node.rect_size = Vector2(8, 8)
		parent.add_child(node)
		var tween = Tween.new()
		node.add_child(tween)
		var there = Vector2(i, 100)
		var duration = 1 + i % 7
		# Out and back, as the engine's loop BackAndForth does.
		tween.interpolate_property(node, "rect_position", Vector2.ZERO, there, duration, Tween.TRANS_QUAD, Tween.EASE_OUT)
		tween.interpolate_property(node, "rect_position", there, Vector2.ZERO, duration, Tween.TRANS_QUAD, Tween.EASE_IN, duration)
		tween.repeat = true
		tween.start()


func _idle(_delta):
	if warm_up > 0:
		warm_up -= 1
	elif counted < 0:
		counted = 0
		start = OS.get_ticks_usec()
	elif counted < frames:
		counted += 1
	if counted == frames:
		print((OS.get_ticks_usec() - start) / float(frames))
		quit()
	return false
