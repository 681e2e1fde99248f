#version 440

// One triangle that covers the whole viewport, built from the vertex index
// alone: (0,0), (2,0), (0,2) in a 0..1 square scaled to clip space. No vertex
// buffer is needed.
layout(location = 0) out vec2 v_uv;

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    vec2 pos = vec2(float((gl_VertexIndex * 2) & 2), float(gl_VertexIndex & 2));
    v_uv = vec2(pos.x, 1.0 - pos.y);
    gl_Position = vec4(pos.x * 2.0 - 1.0, pos.y * 2.0 - 1.0, 0.0, 1.0);
}
